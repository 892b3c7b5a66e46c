/*
 * Binds a reactive number to a slider and colours the slider's fill from a gradient. A change of
 * the number goes through SetParamValue into the slider, whose own change event then runs
 * SetFillColor. Init makes that binding and reshapes the gradient around the need's thresholds.
 * ListenBar hooks the slider's event and is tried from both Awake and Init, because either may
 * come first.
 */
#include "ui/clinic/NecessityUI.h"

#include <memory>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/params/ParamInfo.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

namespace {

// Gives null both for an empty handle and for a widget that has no slider yet, so callers need a
// single check.
engine::Slider* SliderOf(const engine::Handle<UiSlider>& handle) {
    UiSlider* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

}  // namespace

void NecessityUI::Fields(engine::FieldVisitor& v) {
    v("bar", bar);
    v("icon", icon);
    v("fill", fill);
    v("serifCritical", serifCritical);
    v("serifFatal", serifFatal);
    v("colors", colors);
}

void NecessityUI::Inject(engine::Container& container) {
    // A bar made for one param sets itself up at once, so that its maker may change its range afterwards.
    const auto* param = container.TryResolve<ParamInfo>();
    const auto* necessities = container.TryResolve<NecessitiesInfo>();
    auto* value = container.TryResolve<IReadOnlyReactive<double>>();
    // The location may be null and is passed on as it is; the other three are required, and
    // without them the bar waits for a direct Init.
    if (param && necessities && value) Init(*param, *necessities, container.TryResolve<LocationId>(), *value);
}

void NecessityUI::Awake() {
    ListenBar();
}

void NecessityUI::ListenBar() {
    engine::Slider* slider = SliderOf(bar);
    // A call that finds no slider or fill leaves the flag false, so a later call can still
    // connect. Once connected, further calls do nothing.
    if (listening || !slider || !fill.Get()) return;
    listening = true;
    barChanged = slider->OnValueChanged.Connect([this](float value) { SetFillColor(value); });
    SetFillColor(slider->Value());
}

void NecessityUI::OnDestroy() {
    valueChanged.Reset();
    barChanged.Reset();
}

void NecessityUI::Init(const ParamInfo& paramInfo, const NecessitiesInfo& necessitiesInfo,
                       const LocationId* locationId, IReadOnlyReactive<double>& value) {
    // Kept so that SetScaleRange can push the current value again after a range change.
    reactiveValue = &value;
    // The bar's own widget may awake after this component.
    ListenBar();
    if (engine::UiImage* image = icon.Get()) {
        image->SetSprite(paramInfo.Icon());
        if (engine::Graphic* graphic = image->Get()) graphic->color = paramInfo.IconColor();
    }
    if (engine::Slider* slider = SliderOf(bar)) {
        slider->SetRange(necessitiesInfo.Range().min, necessitiesInfo.Range().max);
        valueChanged = value.OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&NecessityUI::SetParamValue>(this), Life(),
                                    [this](const double& v) { SetParamValue(v); }));
        SetParamValue(value.Value());
    }
    std::vector<engine::Gradient::ColorKey> keys = colors.ColorKeys();
    std::shared_ptr<NecessityInfo> need;
    if (necessitiesInfo.TryGet(locationId, paramInfo.Id(), need) && need) {
        // Thresholds are percentages and become fractions of the bar: critical 40 and fatal 20
        // give marks at 0.4 and (40 + 20) / 200 = 0.3.
        const float critical = need->ThresholdCritical() / 100.0f;
        // Halfway between the two thresholds: the bar warns before the need is fatal.
        const float fatal = (need->ThresholdCritical() + need->ThresholdFatal()) / 200.0f;
        PlaceMark(serifCritical, critical);
        PlaceMark(serifFatal, fatal);
        // The gradient's first two colour keys move to the marks and keep their colours, so their
        // order matters: first the fatal one, then the critical one. Later keys stay where they
        // are.
        if (!keys.empty()) keys[0].time = fatal;
        if (keys.size() > 1) keys[1].time = critical;
    } else {
        for (const auto* mark : {&serifCritical, &serifFatal}) {
            if (engine::UiElement* element = mark->Get()) element->Object().SetActive(false);
        }
        keys = {engine::Gradient::ColorKey{0, paramInfo.AdditionalColor()}};
    }
    colors = engine::Gradient(keys, colors.AlphaKeys());
    // A new gradient does not move the slider, so no change event repaints the fill; it is done
    // here.
    if (engine::Slider* slider = SliderOf(bar); slider && fill.Get()) SetFillColor(slider->NormalizedValue());
}

void NecessityUI::PlaceMark(const engine::Handle<engine::UiElement>& mark, float position) {
    engine::UiElement* element = mark.Get();
    if (!element) return;
    engine::RectTransform& rect = element->Node().Rect();
    rect.anchorMin.y = position;
    rect.anchorMax.y = position;
    // The anchors are written straight into the rect, so the node has to be told that its layout
    // is stale.
    element->Node().SetLayoutDirty();
}

// The argument is ignored: the gradient is read at the normalized position, not at the raw value.
// In a range of 0 to 200 a value of 50 is looked up at 0.25.
void NecessityUI::SetFillColor(float) {
    engine::Slider* slider = SliderOf(bar);
    engine::UiElement* element = fill.Get();
    engine::Graphic* graphic = element ? element->Node().GetComponent<engine::Graphic>() : nullptr;
    if (slider && graphic) graphic->color = colors.Evaluate(slider->NormalizedValue());
}

void NecessityUI::SetParamValue(double value) {
    if (engine::Slider* slider = SliderOf(bar)) slider->SetValue(static_cast<float>(value));
}

void NecessityUI::SetScaleRange(float min, float max) {
    engine::Slider* slider = SliderOf(bar);
    if (!slider) return;
    slider->SetRange(min, max);
    // Before Init there is no value yet, and just the range changes.
    if (reactiveValue) SetParamValue(reactiveValue->Value());
}

}  // namespace bw
