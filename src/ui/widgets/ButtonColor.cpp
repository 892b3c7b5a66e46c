/*
 * Applies one of two colour sets to up to three parts, chosen by the button's interactability.
 * Enabling resolves the button, subscribes to its changes and then applies the current state, so
 * the colours fit before the first change arrives. The part paths are looked up again at each
 * application, and a part that is not found is skipped.
 */
#include "ui/widgets/ButtonColor.h"

#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/effects/AdvancedOutline.h"

namespace bw {

void ButtonColor::Colors::Fields(engine::FieldVisitor& v) {
    v("face", face);
    v("border", border);
    v("text", text);
}

void ButtonColor::Fields(engine::FieldVisitor& v) {
    v("text", text);
    v("face", face);
    v("border", border);
    v("button", button);
    v("interactable", interactable);
    v("nonInteractable", nonInteractable);
}

void ButtonColor::OnEnable() {
    target = WidgetPart<ButtonPlus>(*this, button);
    if (ButtonPlus* plus = target.Get()) {
        interactableChanged =
            plus->OnInteractableChanged().Subscribe([this](bool value) { ApplyState(value); });
    }
    ApplyState(ButtonInteractable());
}

void ButtonColor::OnDisable() {
    interactableChanged.Reset();
}

bool ButtonColor::ButtonInteractable() const {
    const ButtonPlus* plus = target.Get();
    // Without a button the state counts as interactable, so the `interactable` set is shown.
    return !plus || plus->IsInteractable();
}

void ButtonColor::SetInteractable(const Colors& colors) {
    interactable = colors;
    ApplyState(ButtonInteractable());
}

void ButtonColor::SetButtonState(const Colors& colors) {
    if (auto* graphic = WidgetPart<engine::Graphic>(*this, face)) graphic->color = colors.face;
    if (auto* outline = WidgetPart<AdvancedOutline>(*this, border)) outline->color = colors.border;
}

void ButtonColor::ApplyState(bool isInteractable) {
    const Colors& colors = isInteractable ? interactable : nonInteractable;
    // This leaves the label alone, so the text colour is written separately below. A set passed to
    // SetButtonState from outside lasts until the next ApplyState writes over it.
    SetButtonState(colors);
    if (auto* label = WidgetPart<engine::Text>(*this, text)) label->color = colors.text;
}

}  // namespace bw
