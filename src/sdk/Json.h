#pragma once

#include <string>
#include <string_view>

#include "sdk/JsonValue.h"

namespace bw {

// The SDK's JSON text: the reader of receipts, token tables and replies, and the compact writer of the
// property texts of analytics records.
class Json {
public:
    // Texts longer than this, or nested deeper, are refused as malformed.
    static constexpr size_t MaxTextLength = 4 * 1024 * 1024;
    static constexpr int MaxDepth = 64;

    // An object becomes a JsonObject (a later duplicate key replaces the earlier value), an array a list,
    // a number without a decimal point a 64-bit integer, one with a decimal point a double; a number that
    // does not parse reads as 0. Malformed text yields none, with a warning that names `source`.
    static JsonValue Deserialize(std::string_view text, std::string_view source = "JSON text");

    // Compact, without spaces or line breaks. Texts escape the quote, the backslash and the five control
    // characters with a letter, and every other character outside 32 to 126 as \uXXXX per UTF-16 unit
    // (lower-case hexadecimal). Singles take at most 7 significant digits, doubles 15; a number that is
    // not finite has no JSON form and is written as null.
    static std::string Serialize(const JsonValue& value);
};

}  // namespace bw
