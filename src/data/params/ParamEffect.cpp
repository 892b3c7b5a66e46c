#include "data/params/ParamEffect.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/params/ParamIds.h"
#include "foundation/ValueText.h"
#include "framework/extensions/Is.h"

namespace bw {

bool ParamEffect::TryParse(std::string_view paramName, std::string_view text, ParamEffect& effect) {
    const bw::ParamId* found = nullptr;
    if (!ParamIds::TryGet(paramName, found)) {
        effect = {};
        return false;
    }
    return TryParse(found, text, effect);
}

bool ParamEffect::TryParse(const bw::ParamId* param, std::string_view text, ParamEffect& effect,
                           double valueMultiplier) {
    double parsed = 0;
    // A cell of "NaN" or "Infinity" parses, but no param can take what it gives.
    if (param == nullptr || !Is::Double(text, parsed) || !std::isfinite(parsed * valueMultiplier)) {
        effect = {};
        return false;
    }
    // Is::Double takes surrounding blanks, so a blank after the percent sign still makes a multiplier.
    auto last = std::find_if(text.rbegin(), text.rend(), [](unsigned char c) { return !std::isspace(c); });
    const bool multiplier = last != text.rend() && *last == '%';
    effect = ParamEffect(param, multiplier, parsed * valueMultiplier);
    return true;
}

void ParamEffect::UpdateValue(double newValue, bool isNegative) {
    value = isNegative ? -newValue : newValue;
}

std::string ParamEffect::ToString() const {
    return (param ? param->ToString() : std::string("null")) + "=" + ValueText(value);
}

}  // namespace bw
