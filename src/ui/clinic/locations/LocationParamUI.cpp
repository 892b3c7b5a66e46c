/*
 * Turns one param of the injected location into text and rewrites it at each change. Start looks
 * up the text, the param and an optional linked capacity, then subscribes UpdateValue to both.
 * UpdateValue takes one of two paths, SetValue for a lone value or SetCapacityValue for a pair,
 * and both end in Show. Injection has to come before Start, which reads the location.
 * LocationResourceParamUI runs on the same flow, with its own text for the pair and two colour
 * fields.
 */
#include "ui/clinic/locations/LocationParamUI.h"

#include <cmath>
#include <cstdio>

#include "core/time/TimeInfo.h"
#include "data/modules/StyleInfo.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Text.h"
#include "logic/locations/LocationController.h"
#include "ui/layout/ElementNode.h"

namespace bw {

void LocationParamUI::Fields(engine::FieldVisitor& v) {
    v("paramId", paramId);
    v("overrideLabelFormat", overrideLabelFormat);
}

void LocationParamUI::Inject(engine::Container& container) {
    timeInfo = container.TryResolve<TimeInfo>();
    location = container.TryResolve<LocationController>();
    styleInfo = container.TryResolve<StyleInfo>();
}

void LocationParamUI::Start() {
    engine::UiNode* node = ElementNode(*this);
    label = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!label || !location || !paramId) return;
    if (!location->RootModule().TryGetParam(paramId, param) || !param) return;
    isSoft = paramId == ParamIds::MoneyGeneration();
    // Without a linked capacity the pointer stays null, and UpdateValue then shows the value
    // alone.
    const ParamId* capacityId = nullptr;
    const ParamInfo* info = param->Info();
    if (info && info->TryGet(LinkedParamPurpose::Capacity, capacityId) &&
        location->RootModule().TryGetParam(capacityId, capacity) && capacity) {
        // The number passed on here is the capacity's, not the param's; with a capacity set,
        // UpdateValue ignores its argument and SetCapacityValue rereads both params.
        subscriptions.push_back(capacity->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&LocationParamUI::UpdateValue>(this), Life(),
                                    [this](const double& value) { UpdateValue(value); })));
    }
    subscriptions.push_back(param->OnChanged().Subscribe(
        Listener<const double&>(ListenerKey::Of<&LocationParamUI::UpdateValue>(this), Life(),
                                [this](const double& value) { UpdateValue(value); })));
    UpdateValue(param->Value());
}

// Listeners go first; the null pointers then stop a later UpdateValue at its guard.
void LocationParamUI::OnDestroy() {
    subscriptions.clear();
    param = nullptr;
    capacity = nullptr;
}

void LocationParamUI::UpdateValue(double value) {
    if (!label || !param) return;
    // The hourly factor matters only for soft income shown alone: with a factor of 0.25, 400 is
    // shown as 100. SetCapacityValue reads the param itself and so never sees the scaled number.
    if (isSoft && timeInfo) value *= timeInfo->PeriodPercentForHour();
    if (capacity) {
        SetCapacityValue();
    } else {
        SetValue(value);
    }
}

void LocationParamUI::SetValue(double value) {
    if (!param) return;
    const ParamInfo* info = param->Info();
    // For a param with Negative charge the sign test is turned round: -5 counts as positive, 5 and
    // 0 as negative. For the others 0 counts as positive. The colour reaches the text only through
    // the override format.
    const bool drains = info && info->Charge() == ParamCharge::Negative;
    const bool positive = drains ? value < 0 : value >= 0;
    const engine::Color color = !styleInfo ? engine::Color::White()
                                : positive ? styleInfo->positiveTextColor
                                           : styleInfo->negativeTextColor;
    if (overrideLabelFormat.empty()) {
        Show(info ? info->FormatLabel(value) : ParamInfo::UniversalFormat(value));
        return;
    }
    const std::string hex = "#" + Hex(color);
    Show(engine::CompositeFormat::FormatInvariant(overrideLabelFormat, value, hex));
}

// The amount loses its sign, so -30 against 50 reads 30/50 before the params' own formatting.
void LocationParamUI::SetCapacityValue() {
    if (!param || !capacity) return;
    ShowCapacityText(FormatValue(*param, std::abs(param->Value())) + "/" +
                     FormatValue(*capacity, capacity->Value()));
}

std::string LocationParamUI::FormatValue(const IParam& of, double value) {
    const ParamInfo* info = of.Info();
    return info ? info->FormatValue(value, false) : ParamInfo::UniversalFormat(value);
}

void LocationParamUI::ShowCapacityText(const std::string& text) {
    const ParamInfo* info = param ? param->Info() : nullptr;
    if (!overrideLabelFormat.empty()) {
        Show(engine::CompositeFormat::FormatInvariant(overrideLabelFormat, text));
    } else {
        Show(info ? info->FormatLabel(text) : text);
    }
}

void LocationParamUI::Show(const std::string& text) {
    if (label) label->SetText(text);
}

// Six digits and the terminator take seven of the eight chars; channels of 255, 128 and 0 give
// FF8000.
std::string LocationParamUI::Hex(const engine::Color& color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", color.R8(), color.G8(), color.B8());
    return hex;
}

void LocationResourceParamUI::Fields(engine::FieldVisitor& v) {
    LocationParamUI::Fields(v);
    v("positiveColor", positiveColor);
    v("negativeColor", negativeColor);
}

void LocationResourceParamUI::SetCapacityValue() {
    if (!param || !capacity) return;
    // The test is strict: 50 against 50 keeps the positive colour, 51 against 50 takes the
    // negative one.
    const engine::Color& color = capacity->Value() < param->Value() ? negativeColor : positiveColor;
    ShowCapacityText(FormatValue(*param, std::abs(param->Value())) + "/<color=#" + Hex(color) + ">" +
                     FormatValue(*capacity, capacity->Value()));
}

}  // namespace bw
