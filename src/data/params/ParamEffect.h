#pragma once

#include <string>
#include <string_view>

#include "data/params/ParamId.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// What one source does to one param: an addition, or a multiplier contribution (0.15 for +15 %).
class ParamEffect {
public:
    ParamEffect() = default;
    ParamEffect(const bw::ParamId* param, bool isMultiplier, double value)
        : param(param), isMultiplier(isMultiplier), value(value) {}

    const bw::ParamId* ParamId() const { return param; }
    bool IsMultiplier() const { return isMultiplier; }
    double Value() const { return value; }

    // A table cell: "25" adds 25, "15%" is a multiplier of 0.15, "-20%" one of -0.2. False, with an
    // empty effect, when the param name is no entry or the text is no number.
    static bool TryParse(std::string_view paramName, std::string_view text, ParamEffect& effect);
    static bool TryParse(const bw::ParamId* param, std::string_view text, ParamEffect& effect,
                         double valueMultiplier = 1);

    // Rewrites the value in place (negated when `isNegative`), as the remote balance does.
    void UpdateValue(double newValue, bool isNegative);

    // "{param}={value}".
    std::string ToString() const;

    void Fields(engine::FieldVisitor& v) {
        v("param", param);
        v("isMultiplier", isMultiplier);
        v("value", value);
    }

private:
    const bw::ParamId* param = nullptr;
    bool isMultiplier = false;
    double value = 0;
};

}  // namespace bw
