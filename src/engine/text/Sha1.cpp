/*
 * Hashes the bytes of a text with OpenSSL and returns the SHA-1 digest as 40 lowercase hex digits,
 * or throws when hashing fails.
 */
#include "engine/text/Sha1.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace bw::engine {

std::string Sha1Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr) || length != 20)
        throw std::runtime_error("SHA-1 is not available");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(40);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x4f becomes "4", then "f".
        hex.push_back(Digits[digest[i] >> 4]);
        hex.push_back(Digits[digest[i] & 15]);
    }
    return hex;
}

}  // namespace bw::engine
