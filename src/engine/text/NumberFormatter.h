#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace bw::engine {

// Numbers as text by standard format strings ("G", "F2", "N0", "P0", "E3", "D4", "X2", "R") and
// custom ones ("00", "0.##", "#,##0", "+0;-0;0", "0%"), with a culture's symbols.
// Doubles are taken to 15 significant digits and floats to 7 before formatting (17 and 9 for "R"
// when needed to read back the same value); the formatter then rounds the decimal digits half away
// from zero. An empty format is "G". A malformed or unknown format throws FormatError.
class NumberFormatter {
public:
    static std::string Format(std::int32_t value, std::string_view format, const Culture& culture);
    static std::string Format(std::int64_t value, std::string_view format, const Culture& culture);
    static std::string Format(std::uint64_t value, std::string_view format, const Culture& culture);
    static std::string Format(double value, std::string_view format, const Culture& culture);
    static std::string Format(float value, std::string_view format, const Culture& culture);
};

}  // namespace bw::engine
