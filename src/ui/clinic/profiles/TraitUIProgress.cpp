/*
 * Draws a trait's mark on a research bar: its picture, the patient count it needs and whether that
 * is reached. Init gives the picture, SetNeedPatients the count and the last-mark flag, and
 * SetComplete sets dimming, text colour and button together. SetNeedPatients has to come before
 * SetComplete, which reads the flag to choose the colour.
 */
#include "ui/clinic/profiles/TraitUIProgress.h"

#include <string>

#include "data/profiles/TraitInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/controls/ControlWidgets.h"

namespace bw {

void TraitUIProgress::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("text", text);
    v("traitButton", traitButton);
    v("uiEffect", uiEffect);
    v("defaultColor", defaultColor);
    v("completeTraitColor", completeTraitColor);
    v("completeProfileColor", completeProfileColor);
}

void TraitUIProgress::Inject(engine::Container& container) {
    if (const ITraitInfo* info = container.TryResolve<ITraitInfo>()) Init(*info);
}

const TraitId* TraitUIProgress::Id() const {
    return traitInfo ? traitInfo->Id() : nullptr;
}

void TraitUIProgress::Init(const ITraitInfo& info) {
    traitInfo = &info;
    if (engine::UiImage* image = icon.Get()) image->SetSprite(info.Icon());
}

void TraitUIProgress::SetNeedPatients(int count, bool lastTrait) {
    ProfileWidgets::Write(text, std::to_string(count));
    isLastTrait = lastTrait;
}

void TraitUIProgress::SetComplete(bool complete) {
    ProfileWidgets::Dim(uiEffect.Get(), complete ? 0.0f : 1.0f);
    // The last mark has one text colour in both states; its dimming and its button still follow
    // completion.
    if (isLastTrait) {
        SetTextColor(completeProfileColor);
    } else {
        SetTextColor(complete ? completeTraitColor : defaultColor);
    }
    if (UiButtonPlus* button = traitButton.Get()) {
        // Both the widget and its control carry the flag; the control can be absent, and then only
        // the widget's is set.
        button->interactable = complete;
        if (ButtonPlus* control = button->Get()) control->interactable = complete;
    }
}

// Changes the effect alone; the text colour and the button stay as SetComplete left them.
void TraitUIProgress::SetGrayEffectFactor(float factor) {
    ProfileWidgets::SetEffectFactor(uiEffect.Get(), factor);
}

void TraitUIProgress::SetColorFactor(float factor) {
    ProfileWidgets::SetColorFactor(uiEffect.Get(), factor);
}

void TraitUIProgress::SetTextColor(engine::Color color) {
    ProfileWidgets::Paint(text, color);
}

}  // namespace bw
