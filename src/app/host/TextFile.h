#pragma once

#include <string>

namespace dashmere {

// A file that the command line names. Throws when it cannot be read.
std::string ReadTextFile(const std::string& path);

}  // namespace dashmere
