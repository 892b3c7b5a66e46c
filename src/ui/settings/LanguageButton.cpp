/*
 * Shows one language as a button and recolours it by selection. The owner first gives it a
 * language and a title, then calls UpdateStyle whenever the choice may have changed. Each visual
 * part is looked up at use, and a missing one is skipped.
 */
#include "ui/settings/LanguageButton.h"

#include "engine/objects/HandleField.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"

namespace bw {

void ButtonStyle::Fields(engine::FieldVisitor& v) {
    v("faceColor", faceColor);
    v("borderColor", borderColor);
    v("textColor", textColor);
}

void LanguageButton::Fields(engine::FieldVisitor& v) {
    v("face", face);
    v("border", border);
    v("languageName", languageName);
    v("selected", selected);
    v("unSelected", unSelected);
}

ButtonPlus* LanguageButton::Button() const {
    auto* component = Object().GetComponent<UiButtonPlus>();
    return component ? component->Get() : nullptr;
}

void LanguageButton::SetLanguage(SystemLanguage value, const std::string& title) {
    language = value;
    if (engine::UiText* name = languageName.Get(); name && name->Get()) name->Get()->SetText(title);
}

void LanguageButton::UpdateStyle(bool isSelected) {
    const ButtonStyle& style = isSelected ? selected : unSelected;
    // The threshold is about 0.00024, so even an alpha of 1/255, about 0.0039, still replaces the
    // authored colour.
    if (engine::UiElement* element = face.Get(); element && style.faceColor.a > AlphaThreshold) {
        if (auto* graphic = element->Node().GetComponent<engine::Graphic>()) graphic->color = style.faceColor;
    }
    if (UiAdvancedOutline* outline = border.Get();
        outline && outline->Get() && style.borderColor.a > AlphaThreshold)
        outline->Get()->color = style.borderColor;
    // The text colour has no such threshold: it is written even when transparent.
    if (engine::UiText* name = languageName.Get(); name && name->Get()) name->Get()->color = style.textColor;
}

}  // namespace bw
