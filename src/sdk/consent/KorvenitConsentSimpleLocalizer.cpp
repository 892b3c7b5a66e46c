/*
 * On enabling, looks up the text for the id in the world's text service and writes it to the
 * label, leaving the label untouched when any step finds nothing.
 */
#include "sdk/consent/KorvenitConsentSimpleLocalizer.h"

#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"

namespace bw {

void KorvenitConsentSimpleLocalizer::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("Uppercase", Uppercase);
}

void KorvenitConsentSimpleLocalizer::OnEnable() {
    const auto* texts = GetWorld().Services().Find<IConsentTexts>();
    // The range test comes before the cast to MessageCode: ids 0 to 9 pass, 10 does not.
    if (!texts || id < 0 || id >= static_cast<int32_t>(MessageCodeNames.size())) return;
    engine::UiElement* element = engine::UiElement::Of(Object());
    engine::Text* label = element ? element->Node().GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    auto text = texts->Find(static_cast<MessageCode>(id));
    if (!text) return;
    label->SetText(Uppercase ? engine::TextCase::ToUpper(*text) : *text);
}

}  // namespace bw
