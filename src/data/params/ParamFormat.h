#pragma once

namespace bw {

// How the values of a param are shown; the numbers are those of saved assets.
enum class ParamFormat {
    Precision = 0,
    PostfixNotation = 1,
    DurationColon = 2,
    DurationCompact = 3,
    GroupedPrecision = 4,
    DurationCompactExtended = 5,
    Percent = 10,
};

}  // namespace bw
