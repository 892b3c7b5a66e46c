/*
 * Holds the casts' truth tests for floating-point numbers and the error logged for unsupported
 * pairs.
 */
#include "foundation/ReactiveValueCastExtensions.h"

#include <cmath>

namespace bw {

namespace {
// The comparisons are strict: 0.0002 gives false, 0.001 and -0.001 give true, and a NaN gives
// false.
constexpr double boolThreshold = 0.000244140625;  // 2^-12
}  // namespace

bool ReactiveValueCastExtensions::FloatToBool(float value) {
    return std::fabs(value) > boolThreshold;
}

bool ReactiveValueCastExtensions::DoubleToBool(double value) {
    return std::fabs(value) > boolThreshold;
}

void ReactiveValueCastExtensions::LogUnsupported(const std::string& source, const std::string& target) {
    engine::Log::Error("Casting from '" + source + "' to " + target + " is not supported yet.");
}

}  // namespace bw
