/*
 * Puts one look on the recovery block's labels, bar fill and bar background, any of which may be
 * null. `Activate` changes nothing in the state itself, so the same state can be applied again and
 * again.
 */
#include "ui/clinic/units/RecoveryUIState.h"

#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/effects/RoundedRect.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

void ShowKey(UiLocalizeText* widget, const std::string& key) {
    // An empty key and one made only of spaces, tabs or line breaks both give `npos`, and then the
    // label's active flag stays untouched too.
    if (!widget || key.find_first_not_of(" \t\r\n") == std::string::npos) return;
    widget->Object().SetActive(true);
    if (LocalizeText* label = widget->Get()) label->SetID(key);
}

}  // namespace

void RecoveryUIState::Fields(engine::FieldVisitor& v) {
    v("titleKey", titleKey);
    v("descriptionKey", descriptionKey);
    v("progressSprite", progressSprite);
    v("progressColor", progressColor);
    v("backColor", backColor);
}

void RecoveryUIState::Activate(UiLocalizeText* stateLabel, UiLocalizeText* descriptionLabel,
                               engine::UiImage* fill, UiRoundedRect* back) const {
    ShowKey(descriptionLabel, descriptionKey);
    ShowKey(stateLabel, titleKey);
    if (fill) {
        // A state without a sprite of its own keeps the bar's.
        if (!progressSprite.empty()) fill->SetSprite(progressSprite);
        // Both colours are written for every state, so none lingers from the look before.
        if (engine::Image* image = fill->Get()) image->color = progressColor;
    }
    if (RoundedRect* graphic = back ? back->Get() : nullptr) graphic->color = backColor;
}

}  // namespace bw
