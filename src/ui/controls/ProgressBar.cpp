/*
 * Keeps a text in step with a slider, refreshing it on the slider's own changes and after Init and
 * SetValue. The slider is found once in Awake and reached through its lifetime, while the text is
 * looked up by name at each refresh.
 */
#include "ui/controls/ProgressBar.h"

#include "engine/objects/SceneObject.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/NumberFormatter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/layout/ElementNode.h"

namespace bw {

void ProgressBar::Fields(engine::FieldVisitor& v) {
    v("Info", info);
    v("Precision", precision);
}

void ProgressBar::Awake() {
    engine::UiNode* node = ElementNode(*this);
    slider = node ? node->GetComponent<engine::Slider>() : nullptr;
    if (!slider) return;
    sliderLife = node->Life();
    // Listens only if the text exists by now; one that appears later is refreshed just by Init and
    // SetValue.
    if (Info()) changed = slider->OnValueChanged.Connect([this](float) { UpdateInfo(); });
}

void ProgressBar::OnDestroy() {
    changed.Reset();
}

engine::Slider* ProgressBar::Slider() const {
    return sliderLife.IsAlive() ? slider : nullptr;
}

engine::Text* ProgressBar::Info() const {
    if (info.empty()) return nullptr;
    engine::SceneObject* object = Object().Find(info);
    engine::UiNode* node = object ? ElementNode(*object) : nullptr;
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

void ProgressBar::Init(float minValue, float maxValue) {
    if (engine::Slider* s = Slider()) s->SetRange(minValue, maxValue);
    // The maximum is part of the text and can change while the value stays, as from 3/5 to 3/10.
    UpdateInfo();
}

// The slider moves at once either way: it has no animation of its own.
void ProgressBar::SetValue(float value, bool) {
    if (engine::Slider* s = Slider()) s->SetValue(value);
    UpdateInfo();
}

std::string ProgressBar::InfoText() const {
    const engine::Slider* s = Slider();
    // Without a live slider the result is empty, so UpdateInfo clears the text.
    if (!s) return {};
    if (s->WholeNumbers()) return engine::CompositeFormat::Format("{0}/{1}", s->Value(), s->MaxValue());
    // Precision 1 builds "P1", so a share of 0.256 reads as 25.6 percent in the current culture's
    // form.
    return engine::NumberFormatter::Format(s->NormalizedValue(), "P" + std::to_string(precision),
                                           engine::Culture::Current());
}

void ProgressBar::UpdateInfo() {
    if (engine::Text* text = Info()) text->SetText(InfoText());
}

}  // namespace bw
