/*
 * Gives scene labels either a localized text, by key and arguments, or a plain string.
 */
#include "ui/clinic/ClinicTexts.h"

#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "framework/localization/LocalizeText.h"

namespace bw {

// Looks for an existing LocalizeText on the node before adding one, so repeated calls share one
// component. Null means no label, no UI element or no node yet.
LocalizeText* ClinicTexts::Of(engine::UiText* label) {
    engine::UiElement* element = label ? engine::UiElement::Of(label->Object()) : nullptr;
    if (!element || !element->HasNode()) return nullptr;
    engine::UiNode& node = element->Node();
    if (auto* found = node.GetComponent<LocalizeText>()) return found;
    return &node.AddComponent<LocalizeText>();
}

void ClinicTexts::Localize(engine::UiText* label, const std::string& key,
                           std::vector<engine::FormatArg> arguments) {
    LocalizeText* text = Of(label);
    if (!text) return;
    // Arguments precede the key, so that the new key is not set beside the old arguments.
    text->SetArguments(std::move(arguments));
    text->SetID(key);
}

// Stores the string on the label even without a widget, and passes it on when there is one.
void ClinicTexts::Write(engine::UiText* label, const std::string& text) {
    if (!label) return;
    label->text = text;
    if (engine::Text* widget = label->Get()) widget->SetText(text);
}

}  // namespace bw
