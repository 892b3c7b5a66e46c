#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/NumberStyles.h"

namespace bw::engine {

// Parses number texts with number styles and a culture's symbols (the invariant culture unless one
// is given): "8.64e4", "(5)", "1,000", " -12.0 ". The whole text must be a number; out-of-range
// values fail. An integer text may carry a fraction only when all its digits are 0.
class NumberParser {
public:
    static std::optional<double> ParseDouble(std::string_view text, NumberStyles styles = NumberStyles::Any,
                                             const Culture& culture = Culture::Invariant());
    static std::optional<float> ParseFloat(std::string_view text, NumberStyles styles = NumberStyles::Any,
                                           const Culture& culture = Culture::Invariant());
    static std::optional<std::int32_t> ParseInt32(std::string_view text,
                                                  NumberStyles styles = NumberStyles::Integer,
                                                  const Culture& culture = Culture::Invariant());
    static std::optional<std::int64_t> ParseInt64(std::string_view text,
                                                  NumberStyles styles = NumberStyles::Integer,
                                                  const Culture& culture = Culture::Invariant());
};

}  // namespace bw::engine
