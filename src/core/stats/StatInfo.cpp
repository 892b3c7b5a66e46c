/*
 * Turns a statistic's number into display text by its configured format, and aligns its id with
 * its controller before storing. Texts come from the supplied IStatTexts, or from the shared
 * localization and number functions when there is none.
 */
#include "core/stats/StatInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"
#include "framework/localization/Localizator.h"
#include "framework/math/DoubleExtensions.h"
#include "framework/math/NumberText.h"

namespace bw {

namespace {

constexpr double flagThreshold = 1.0 / 4096.0;  // 2^-12

}  // namespace

std::string StatInfo::Format(double stat) const {
    switch (format) {
        case StatFormat::Precision:
            // The clamp keeps the format string within F0 to F15: a precision of 20 gives "F15",
            // and -1 gives "F0".
            return engine::NumberFormatter::Format(
                stat, "F" + std::to_string(std::clamp(formatPrecision, 0, 15)), engine::Culture::Current());
        case StatFormat::PostfixNotation:
            return texts ? texts->ToPostfixNotation(stat) : DoubleExtensions::ToPostfixNotation(stat);
        case StatFormat::Boolean: {
            const char* key = std::abs(stat) < flagThreshold ? "No" : "Yes";
            return texts ? texts->Localize(key) : Localizator::Get(key);
        }
    }
    // Reached only when format holds a number outside the enum's named values.
    return NumberText(stat);
}

void StatInfo::OnBeforeStore() {
    // StatsController finds custom controllers by their own id, so the stored id has to match it.
    if (controller) id = controller->Id();
}

}  // namespace bw
