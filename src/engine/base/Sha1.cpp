/*
 * Hashes bytes through OpenSSL and gives the digest raw or as hexadecimal text.
 */
#include "engine/base/Sha1.h"

#include <fmt/core.h>
#include <openssl/sha.h>

namespace engine {

std::string Sha1(std::string_view bytes) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return {std::begin(digest), std::end(digest)};
}

std::string Sha1Hex(std::string_view bytes) {
    std::string hex;
    // The cast keeps a byte above 0x7F from being read as negative.
    for (const char byte : Sha1(bytes)) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

}  // namespace engine
