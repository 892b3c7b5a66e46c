/*
 * Hashes text with OpenSSL's one-shot digest call and spells the bytes as hexadecimal; the two
 * public functions differ only in the algorithm, the expected length and the name used in the
 * error.
 */
#include "engine/text/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace bw::engine {
namespace {

std::string DigestHex(std::string_view text, const EVP_MD* algorithm, unsigned int expectedLength,
                      const char* name) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A digest of another length counts as a failed call, so the caller gets exactly 2 *
    // expectedLength digits or an exception.
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &length, algorithm, nullptr) ||
        length != expectedLength)
        throw std::runtime_error(std::string(name) + " is not available");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(Digits[digest[i] >> 4]);
        hex.push_back(Digits[digest[i] & 15]);
    }
    return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view text) {
    return DigestHex(text, EVP_sha256(), 32, "SHA-256");
}

std::string Sha1Hex(std::string_view text) {
    return DigestHex(text, EVP_sha1(), 20, "SHA-1");
}

}  // namespace bw::engine
