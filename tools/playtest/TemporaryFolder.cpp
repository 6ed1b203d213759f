/*
 * Makes a folder with mkdtemp, which fills in the X's of _path in place, and removes it without
 * throwing, as a destructor must.
 */
#include "playtest/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dashmere::playtest {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "dashmere-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace dashmere::playtest
