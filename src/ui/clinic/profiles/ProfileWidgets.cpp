/*
 * Small null-tolerant writers for the profile screens. The text, colour and effect writers set a
 * value twice: on the widget component, and on the live control behind its Get() when there is
 * one, so the component keeps the value either way. WriteProfileTexts builds on localized texts
 * instead and chooses between the real name and description and the locked ones.
 */
#include "ui/clinic/profiles/ProfileWidgets.h"

#include <string>
#include <vector>

#include "data/profiles/CommonProfileInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/LocalizeText.h"
#include "logic/profiles/ProfileAvailability.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw::ProfileWidgets {

LocalizeText* TextOf(const engine::Handle<UiLocalizeText>& handle) {
    UiLocalizeText* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

void SetSprite(const engine::Handle<engine::UiImage>& handle, const std::string& sprite) {
    if (engine::UiImage* image = handle.Get()) image->SetSprite(sprite);
}

void Show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.Get()) found->SetActive(shown);
}

// Without a live text the string is still stored in the widget's own field.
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

// Keeps the two factors in step; callers that need them to differ use the two setters below
// directly.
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

// Either text may be null and is then skipped. A record without an id leaves both texts as they
// were.
void WriteProfileTexts(const CommonProfileInfo& info, bool built, const IProfileAvailability* availability,
                       LocalizeText* name, LocalizeText* description) {
    if (!info.Id()) return;
    if (built) {
        if (name) name->SetID(info.Id()->ToLocalizationId());
        if (description) {
            // The same label may have shown a condition with arguments earlier, so they are
            // cleared before the description's id is set.
            description->SetArguments({});
            description->SetID(info.Id()->ToLocalizationDescriptionId());
        }
        return;
    }
    if (name) name->SetID(UnknownProfileKey);
    // Without an availability the name still turns unknown, but the description keeps its former
    // text.
    if (!description || !availability) return;
    std::vector<engine::FormatArg> arguments;
    for (const std::string& subject : availability->ConditionSubjectLocalizationIds())
        arguments.emplace_back(std::string(subject));
    // Arguments go in before the id, so the new condition text is never paired with arguments left
    // from the previous one.
    description->SetArguments(std::move(arguments));
    description->SetID(availability->ConditionLocalizationId());
}

}  // namespace bw::ProfileWidgets
