#pragma once

#include <string>
#include <string_view>

namespace bw::engine {

// The SHA-256 digest of the bytes of `text`, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

// The SHA-1 digest of the bytes of `text`, as 40 lower-case hexadecimal digits. For identifiers that a
// peer derives the same way, not for secrets.
std::string Sha1Hex(std::string_view text);

}  // namespace bw::engine
