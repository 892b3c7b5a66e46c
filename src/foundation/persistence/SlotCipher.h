#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct evp_cipher_st;

namespace bw {

// AES-128 in CBC mode with zero padding, as the encrypted slot files use it. The key is the MD5 digest of
// the storage's security text encoded as UTF-16 little-endian; the initialisation vector is a setting of
// the storage too. Made once per serializer and reused for every file.
class SlotCipher {
public:
    using Block = std::array<uint8_t, 16>;

    SlotCipher(std::string_view securityText, const Block& initializationVector);

    // Fills the last block with zero bytes; no padding block when the size is a multiple of 16.
    std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain) const;
    // The same for the bytes of `text` from `offset` on, in place: the text grows by the padding.
    void EncryptInPlace(std::string& text, size_t offset) const;
    // Throws std::runtime_error when the data is not a whole number of blocks.
    std::vector<uint8_t> Decrypt(const uint8_t* data, size_t size) const;

    const Block& Key() const { return key; }

    static Block DeriveKey(std::string_view securityText);
    // Reads 32 hexadecimal digits; throws std::invalid_argument otherwise.
    static Block ParseBlock(std::string_view hex);

private:
    // Runs the cipher over whole blocks into `out` (which may be `data` itself); returns the bytes written.
    size_t Run(const uint8_t* data, size_t size, uint8_t* out, bool encrypt) const;

    Block key;
    Block iv;
    std::shared_ptr<evp_cipher_st> cipher;
};

}  // namespace bw
