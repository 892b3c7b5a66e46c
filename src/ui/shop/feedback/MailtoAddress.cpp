/*
 * Turns text into a "mailto:" link and bytes into Base64. Compose encodes the address under its
 * own looser rule and sends subject and body through EncodeValue, so the "?", "&" and "=" left
 * bare after the address are the ones Compose writes itself. Base64 stands apart from that path,
 * and none of the functions keeps state between calls.
 */
#include "ui/shop/feedback/MailtoAddress.h"

#include <cstdint>

namespace bw {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Writes the high half of the byte first: "/" is 0x2F and becomes "%2F".
void AppendEncoded(std::string& out, unsigned char c) {
    out.push_back('%');
    out.push_back(HexDigits[c >> 4]);
    out.push_back(HexDigits[c & 15]);
}

}  // namespace

std::string MailtoAddress::EncodeValue(std::string_view value) {
    std::string encoded;
    encoded.reserve(value.size() * 3);
    for (size_t i = 0; i < value.size(); ++i) {
        // Where char is signed, a byte above 127 would be negative and index outside HexDigits.
        const auto c = static_cast<unsigned char>(value[i]);
        // Drops the "\r" of a pair so that its "\n" writes the one break; a lone "\r" goes on and
        // becomes a full break.
        if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r') {
            encoded += "%0D%0A";
        } else if (IsUnreserved(c)) {
            encoded.push_back(static_cast<char>(c));
        } else {
            AppendEncoded(encoded, c);
        }
    }
    return encoded;
}

std::string MailtoAddress::Compose(std::string_view to, std::string_view subject, std::string_view body) {
    // The address keeps its "@" and "+"; anything that would end it ("?", "#", "%") is encoded.
    std::string address = "mailto:";
    for (const char ch : to) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || c == '@' || c == '+') {
            address.push_back(ch);
        } else {
            AppendEncoded(address, c);
        }
    }
    address += "?subject=" + EncodeValue(subject);
    address += "&body=" + EncodeValue(body);
    return address;
}

std::string MailtoAddress::Base64(std::string_view bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Adding to i, not subtracting from the unsigned size, keeps inputs under three bytes from
    // wrapping round.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += {Alphabet[n >> 18 & 63], Alphabet[n >> 12 & 63], Alphabet[n >> 6 & 63], Alphabet[n & 63]};
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        // Two bytes left give three letters and one "=", so "Ma" becomes "TWE="; one byte left
        // gives two, so "M" becomes "TQ==".
        if (rest == 2) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out.push_back(Alphabet[n >> 18 & 63]);
        out.push_back(Alphabet[n >> 12 & 63]);
        out.push_back(rest == 2 ? Alphabet[n >> 6 & 63] : '=');
        out.push_back('=');
    }
    return out;
}

}  // namespace bw
