/*
 * Decodes, checks, repairs and encodes UTF-8. Next is the only decoder: validation, repair and
 * counting step through the text with it, so they agree on what is malformed and where the next
 * character starts. It moves offset on by at least one byte per call, which is what lets their
 * loops end. Append is the encoder, and Repaired joins the two.
 */
#include "engine/text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace bw::engine {

// The lead byte is read before any length check, so offset must be below text.size().
char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    int length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        ++offset;
        return U'\uFFFD';
    }
    if (offset + length > text.size()) {
        ++offset;
        return U'\uFFFD';
    }
    // A bad continuation byte skips the lead alone, so the byte that broke the sequence is decoded
    // afresh: C3 41 gives U+FFFD and then 'A'.
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return U'\uFFFD';
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by length: the lowest value that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++offset;
        return U'\uFFFD';
    }
    offset += length;
    return codePoint;
}

bool Utf8::IsValid(std::string_view text) {
    // Saved texts and keys are mostly ASCII: their runs are checked eight bytes at a time, and only a
    // byte with its high bit set is decoded.
    std::size_t offset = 0;
    while (offset < text.size()) {
        if (offset + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + offset, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                offset += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
            continue;
        }
        const std::size_t start = offset;
        // A real U+FFFD takes three bytes; a replacement for a malformed sequence takes one.
        if (Next(text, offset) == U'\uFFFD' && offset - start != 3) return false;
    }
    return true;
}

// The reserve is only a first estimate, since one malformed byte grows into the three bytes of
// U+FFFD.
std::string Utf8::Repaired(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) Append(out, Next(text, offset));
    return out;
}

// Does no range check; what Next returns always fits. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void Utf8::Append(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Each malformed byte that Next skips counts as one.
std::size_t Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) Next(text, offset);
    return count;
}

}  // namespace bw::engine
