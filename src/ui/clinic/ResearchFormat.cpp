/*
 * Stateless helpers that turn research values into display text and whole crystal prices, handling
 * out of range input on the way.
 */
#include "ui/clinic/ResearchFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/params/IParam.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"

namespace bw {

std::string ResearchFormat::Remaining(engine::TimeSpan remaining) {
    // Partial seconds are dropped, so 59.9 shows as 59. For 93784 seconds, 93784 / 3600 is 26,
    // which modulo 24 gives 02, then 1563 % 60 gives 03 and the last part is 04.
    const auto whole = static_cast<long long>(std::floor(std::max(remaining.TotalSeconds(), 0.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 24),
                  static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return text;
}

double ResearchFormat::FullSkipPrice(double authored, const std::string& source) {
    if (authored >= 1) return authored;
    engine::Log::Error("The full skip price must be at least 1 crystal, not " + std::to_string(authored),
                       source);
    return 1;
}

int32_t ResearchFormat::SkipPrice(double remainingShare, double fullPrice) {
    // No range to clamp into below 1 (a clamp with its low end above its high end is undefined).
    if (!(fullPrice >= 1)) return 1;
    // For a full price of 50, a share of 0.35 gives 17.5 and so 17, while a share of 0.01 gives
    // 0.5, which is raised to 1.
    return static_cast<int32_t>(std::clamp(remainingShare * fullPrice, 1.0, fullPrice));
}

std::string ResearchFormat::Count(int researched, int total, const engine::Color& color) {
    // Six hex digits and the terminating zero need seven characters.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", color.R8(), color.G8(), color.B8());
    return "<color=#" + std::string(hex) + ">" + std::to_string(researched) + "</color>/" +
           std::to_string(total);
}

bool ResearchFormat::ParamLabel(LocationController& location, const ParamsInfo* params, const ParamId* id,
                                std::string& label) {
    IParam* param = nullptr;
    // On failure the label is left as it was, so callers write it only after true.
    if (!id || !location.RootModule().TryGetParam(id, param) || !param) return false;
    const ParamInfo* info = nullptr;
    if (params && params->TryGet(id, info) && info) {
        label = info->FormatLabel(param->Value(), engine::Color::White());
    } else {
        // Without a description of the param its bare value is shown, cut to a whole number.
        label = std::to_string(static_cast<long long>(param->Value()));
    }
    return true;
}

}  // namespace bw
