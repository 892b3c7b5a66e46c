#include "ui/clinic/profiles/ProfileWidgets.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"

namespace bw::ProfileWidgets {

void Show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.Get()) found->SetActive(shown);
}

void Write(const engine::Handle<engine::UiText>& label, const std::string& text) {
    engine::UiText* widget = label.Get();
    if (!widget) return;
    widget->text = text;
    if (engine::Text* made = widget->Get()) made->SetText(text);
}

void Paint(const engine::Handle<engine::UiText>& label, engine::Color color) {
    engine::UiText* widget = label.Get();
    if (!widget) return;
    widget->color = color;
    if (engine::Text* made = widget->Get()) made->color = color;
}

void Dim(engine::UiImageEffect* effect, float factor) {
    SetEffectFactor(effect, factor);
    SetColorFactor(effect, factor);
}

void SetEffectFactor(engine::UiImageEffect* effect, float factor) {
    if (!effect) return;
    effect->effectFactor = factor;
    if (engine::ImageEffect* made = effect->Get()) made->SetEffectFactor(factor);
}

void SetColorFactor(engine::UiImageEffect* effect, float factor) {
    if (!effect) return;
    effect->colorFactor = factor;
    if (engine::ImageEffect* made = effect->Get()) made->SetColorFactor(factor);
}

}  // namespace bw::ProfileWidgets
