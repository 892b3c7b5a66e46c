/*
 * Fills the text, picture and progress widgets of the talents tree from values its callers hand
 * in. The setters keep no state of their own: each call looks its widgets up through handles and
 * writes straight into them. Image, slider, localized text and object handles are checked first,
 * so a panel may lack those parts. SetInfo describes the talent, while the progress methods drive
 * the running step and do not depend on it.
 */
#include "ui/clinic/TalentWidgets.h"

#include "data/research/ResearchId.h"
#include "data/research/ResearchIds.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/ResearchFormat.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

namespace {

// Two steps can come up empty: the handle may have no widget, and the widget may hold no text.
// Callers get nullptr for either and test once.
LocalizeText* TextOf(const engine::Handle<UiLocalizeText>& handle) {
    UiLocalizeText* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

}  // namespace

void TalentState::Fields(engine::FieldVisitor& v) {
    v("outlineSelectableColor", outlineSelectableColor);
    v("backgroundColor", backgroundColor);
    v("lockEffect", lockEffect);
    v("isNotification", isNotification);
    v("isProgress", isProgress);
}

void TalentPosition::Fields(engine::FieldVisitor& v) {
    v("researchId", researchId);
    v("position", position);
}

void TalentTimeUI::SetInfo(const std::string& text) {
    ClinicTexts::Write(researchTime.Get(), text);
}

void TalentTimeUI::Fields(engine::FieldVisitor& v) {
    v("researchTime", researchTime);
}

// A null sprite or researchId leaves the former picture, or the former title and description, in
// place; the remaining parts are updated on every call.
void TalentDescriptionUI::SetInfo(const engine::Sprite* sprite, const ResearchId* researchId,
                                  const std::string& paramText, const std::string& levelText,
                                  engine::ImageEffect::Mode effect, float fill) {
    if (engine::UiImage* widget = icon.Get(); widget && widget->Get() && sprite)
        widget->Get()->sprite = *sprite;
    if (researchId) {
        if (LocalizeText* text = TextOf(title)) text->SetID(researchId->ToLocalizationId());
        if (LocalizeText* text = TextOf(description)) text->SetID(researchId->ToLocalizationDescriptionId());
    }
    // paramText goes in as a text ID, unlike levelText, which is handed to ClinicTexts.
    if (LocalizeText* text = TextOf(paramLabel)) text->SetID(paramText);
    ClinicTexts::Write(level.Get(), levelText);
    if (engine::UiImageEffect* widget = iconEffect.Get()) widget->SetMode(effect);
    if (engine::UiImage* widget = levelFill.Get(); widget && widget->Get()) widget->Get()->fillAmount = fill;
}

void TalentDescriptionUI::UpdateProgress(engine::TimeSpan remaining, double ratio) {
    ClinicTexts::Write(remainingTime.Get(), ResearchFormat::Remaining(remaining));
    // The slider runs opposite to ratio: 0.25 sets it to 0.75, and it gets 1 when ratio is 0.
    if (UiSlider* widget = progressSlider.Get(); widget && widget->Get())
        widget->Get()->SetValue(static_cast<float>(1 - ratio));
}

// The translated key becomes the label's first argument; the label's own text ID is not touched.
void TalentDescriptionUI::SetSliderText(const std::string& key) {
    if (LocalizeText* text = TextOf(sliderLabel))
        text->SetArgument(0, engine::FormatArg(Localizator::Get(key)));
}

void TalentDescriptionUI::SetActiveProgress(bool isActive) {
    if (engine::SceneObject* object = progress.Get()) object->SetActive(isActive);
}

void TalentDescriptionUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("title", title);
    v("description", description);
    v("paramLabel", paramLabel);
    v("sliderLabel", sliderLabel);
    v("level", level);
    v("progress", progress);
    v("progressSlider", progressSlider);
    v("remainingTime", remainingTime);
    v("iconEffect", iconEffect);
    v("levelFill", levelFill);
}

}  // namespace bw
