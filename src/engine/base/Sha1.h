#pragma once

#include <string>
#include <string_view>

namespace engine {

// The 20 bytes of the SHA-1 digest.
std::string Sha1(std::string_view bytes);

// The same as 40 lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);

}  // namespace engine
