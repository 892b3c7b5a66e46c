/*
 * Sets up the text entry in two steps: Apply copies the plain settings, and Start links the texts
 * of other objects.
 */
#include "engine/ui/UiInputField.h"

#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiText.h"

namespace bw::engine {

void UiInputField::Fields(FieldVisitor& v) {
    v("Interactable", interactable);
    v("TextComponent", textComponent);
    v("Placeholder", placeholder);
    v("CharacterLimit", characterLimit);
    v("MultiLine", multiLine);
}

void UiInputField::Apply(InputField& field) {
    field.interactable = interactable;
    // Zero and negative limits both become 0; a negative number cast directly would turn into a
    // huge size.
    field.characterLimit = characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0;
    field.multiLine = multiLine;
    // A target graphic chosen earlier is kept.
    if (!field.targetGraphic) field.targetGraphic = field.Node().GetComponent<Graphic>();
}

void UiInputField::Start() {
    InputField* field = Get();
    if (!field) return;
    if (UiText* shown = textComponent.Get()) field->textComponent = shown->Get();
    if (UiText* hint = placeholder.Get()) field->placeholder = hint->Get();
    // Runs after both links are set, so the first display already uses them.
    field->ShowText();
}

}  // namespace bw::engine
