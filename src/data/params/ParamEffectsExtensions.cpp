/*
 * Turns the effects of one source into a single rich text by looking up each param's record,
 * picking a colour by the sign of the value and letting the record put its icon in front.
 */
#include "data/params/ParamEffectsExtensions.h"

#include <cstdio>

#include "engine/text/CompositeFormat.h"

namespace bw {

namespace {

std::string HexRgba(const engine::Color& color) {
    // Eight hex digits and the terminating zero need nine characters, so the buffer of ten holds
    // them.
    char hex[10];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", color.R8(), color.G8(), color.B8(), color.A8());
    return hex;
}

}  // namespace

std::string ParamEffectsExtensions::FormatEffects(const ParamEffects& effects, const ParamsInfo& paramsInfo,
                                                  const engine::Color& positiveColor,
                                                  const engine::Color& negativeColor) {
    std::string text;
    for (const ParamEffect& effect : effects.Effects()) {
        const ParamInfo* info = nullptr;
        if (!paramsInfo.TryGet(effect.ParamId(), info)) continue;
        const engine::Color& color = effect.Value() >= 0 ? positiveColor : negativeColor;
        const std::string value = engine::CompositeFormat::Format("<color=#{1}>{0:+#;-#;0}</color>  ",
                                                                  effect.Value(), HexRgba(color));
        // Inserting at the front reverses the order: effects A, B come out as B, A.
        text.insert(0, info->FormatLabel(value));
    }
    return text;
}

}  // namespace bw
