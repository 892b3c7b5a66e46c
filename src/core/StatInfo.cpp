/*
 * Turns a stat's number into text according to its format, falling back to plain number text or an
 * unlocalized key when `texts` is not set.
 */
#include "core/StatInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/NumberText.h"

namespace bw {

namespace {

constexpr double flagThreshold = 1.0 / 4096.0;  // 2^-12

std::string Fixed(double value, int32_t decimals) {
    char buffer[64];
    // Text beyond 63 characters is cut off, never written past the buffer.
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 15), value);
    return buffer;
}

}  // namespace

std::string StatInfo::Format(double stat) const {
    switch (format) {
        case StatFormat::Precision:
            return Fixed(stat, formatPrecision);
        case StatFormat::PostfixNotation:
            return texts ? texts->ToPostfixNotation(stat) : NumberText(stat);
        case StatFormat::Boolean: {
            // Magnitudes below 2^-12, about 0.000244, count as zero: 0.0002 gives "No", -1 gives
            // "Yes".
            const char* key = std::abs(stat) < flagThreshold ? "No" : "Yes";
            return texts ? texts->Localize(key) : std::string(key);
        }
    }
    return NumberText(stat);
}

void StatInfo::OnBeforeStore() {
    if (controller) id = controller->Id();
}

}  // namespace bw
