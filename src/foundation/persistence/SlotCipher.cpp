/*
 * Encrypts and decrypts slot file bytes with OpenSSL. The constructor derives the key from the
 * security text, by way of UTF-16 bytes and MD5, and fetches the cipher; both encrypting methods
 * pad with zeros and share Run with Decrypt. Nothing records the padding, so decrypted data keeps
 * its trailing zeros.
 */
#include "foundation/persistence/SlotCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace bw {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// UTF-8 to UTF-16 little-endian, without a byte-order mark. Invalid sequences become U+FFFD.
std::vector<uint8_t> Utf16Le(std::string_view text) {
    std::vector<uint8_t> out;
    auto put = [&out](uint32_t unit) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<uint8_t>(text[i]);
        // Stands for a byte that starts no sequence, or whose sequence is cut off by the end of
        // the text; just that byte is consumed and reading goes on at the next.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) |
                 (text[i + 3] & 0x3F);
            len = 4;
        }
        i += len;
        if (cp >= 0x10000) {
            // A code point beyond 16 bits becomes a surrogate pair: U+1F600 leaves 0xF600, whose
            // upper ten bits give 0xD83D and lower ten 0xDE00.
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

size_t PaddedSize(size_t size) {
    // Rounds up to whole blocks: 17 gives 32, while 16 and 0 stay as they are.
    return (size + 15) / 16 * 16;
}

}  // namespace

SlotCipher::SlotCipher(std::string_view securityText, const Block& initializationVector)
    : key(DeriveKey(securityText)),
      iv(initializationVector),
      // Looked up once: a lookup by every file costs as much as encrypting it.
      cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), &EVP_CIPHER_free) {
    if (!cipher) throw std::runtime_error("AES-128-CBC is not available");
}

SlotCipher::Block SlotCipher::DeriveKey(std::string_view securityText) {
    const auto bytes = Utf16Le(securityText);
    Block digest{};
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) || length != 16) {
        throw std::runtime_error("MD5 digest failed");
    }
    return digest;
}

SlotCipher::Block SlotCipher::ParseBlock(std::string_view hex) {
    if (hex.size() != 32) throw std::invalid_argument("a 16-byte value needs 32 hexadecimal digits");
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument(std::string("not a hexadecimal digit: ") + c);
    };
    Block block{};
    // Two digits make one byte, the high one first: "1f" is 1 * 16 + 15 = 31.
    for (size_t i = 0; i < 16; ++i)
        block[i] = static_cast<uint8_t>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1]));
    return block;
}

std::vector<uint8_t> SlotCipher::Encrypt(const std::vector<uint8_t>& plain) const {
    std::vector<uint8_t> padded = plain;
    padded.resize(PaddedSize(plain.size()), 0);
    Run(padded.data(), padded.size(), padded.data(), true);
    return padded;
}

void SlotCipher::EncryptInPlace(std::string& text, size_t offset) const {
    // Bytes before the offset stay plain. The offset must not exceed the text's size, or the
    // unsigned subtraction wraps. With offset 4, a text of 25 bytes has 21 to encrypt and grows to
    // 36.
    text.resize(offset + PaddedSize(text.size() - offset), '\0');
    // Taken after the resize, which may move the text.
    auto* bytes = reinterpret_cast<uint8_t*>(text.data()) + offset;
    Run(bytes, text.size() - offset, bytes, true);
}

std::vector<uint8_t> SlotCipher::Decrypt(const uint8_t* data, size_t size) const {
    if (size % 16 != 0) throw std::runtime_error("encrypted data is not a whole number of 16-byte blocks");
    // OpenSSL may need a block of room beyond the input when decrypting; the resize then cuts the
    // result to what was written.
    std::vector<uint8_t> out(size + 16);
    out.resize(Run(data, size, out.data(), false));
    return out;
}

size_t SlotCipher::Run(const uint8_t* data, size_t size, uint8_t* out, bool encrypt) const {
    // A new context for each run starts again from the stored vector, so files can be decrypted in
    // any order.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx ||
        !EVP_CipherInit_ex(ctx.get(), cipher.get(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0)) {
        throw std::runtime_error("AES-128-CBC set-up failed");
    }
    // Zero padding is done by hand; the cipher adds none of its own.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int written = 0;
    int last = 0;
    // Needs whole blocks: with padding off, the final call fails on a partial one.
    if (!EVP_CipherUpdate(ctx.get(), out, &written, data, static_cast<int>(size)) ||
        !EVP_CipherFinal_ex(ctx.get(), out + written, &last)) {
        throw std::runtime_error("AES-128-CBC failed");
    }
    return static_cast<size_t>(written + last);
}

}  // namespace bw
