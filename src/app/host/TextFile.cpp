/*
 * Reads a whole file into a string, byte for byte.
 */
#include "app/host/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace dashmere {

std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A directory can open as a stream without an error, so it needs its own check.
    if (!file || std::filesystem::is_directory(path)) throw std::runtime_error(path + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace dashmere
