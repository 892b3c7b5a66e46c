#pragma once

#include <string>

#include "data/params/ParamEffects.h"
#include "data/params/ParamsInfo.h"
#include "engine/render/Color.h"

namespace bw {

class ParamEffectsExtensions {
public:
    // The effects as one rich text, last effect first: per effect the param's icon, a space and its value
    // as a whole number with its sign ("+5", "-3", "0") in the positive colour (values from 0) or the
    // negative one, then two spaces. Effects on params without record are left out.
    static std::string FormatEffects(const ParamEffects& effects, const ParamsInfo& paramsInfo,
                                     const engine::Color& positiveColor, const engine::Color& negativeColor);
};

}  // namespace bw
