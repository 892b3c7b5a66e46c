/*
 * Keeps an editable UTF-8 string together with its focus state. Clicks and selection changes open
 * and close an edit, and typed text and keys count only while it is open. Every edit of the string
 * ends in Set, which enforces the limit, refreshes the graphics and then notifies.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {
namespace {

// The bytes of the UTF-8 character that starts with `lead`; a stray byte counts as one.
size_t CharacterBytes(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

InputField::~InputField() {
    // Stops the system's text input without raising OnEndEdit.
    if (focused) ShowScreenKeyboard(false);
}

void InputField::ShowScreenKeyboard(bool visible) {
    if (visible) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void InputField::ActivateInputField() {
    if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Focus is set before the signal, so a handler sees the field focused and a nested activation
    // returns at once.
    focused = true;
    ShowScreenKeyboard(true);
    OnBeginEdit.Raise();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared first, so a handler that deactivates the field again does not raise OnEndEdit twice.
    focused = false;
    ShowScreenKeyboard(false);
    OnEndEdit.Raise(text);
}

void InputField::OnTextInput(std::string_view typed) {
    if (!focused || typed.empty()) return;
    std::string value = text;
    // Counted once and carried along; the loop then measures just the new characters.
    size_t units = characterLimit ? Text::Utf16Length(value) : 0;
    for (size_t at = 0; at < typed.size();) {
        const size_t bytes =
            std::min(CharacterBytes(static_cast<unsigned char>(typed[at])), typed.size() - at);
        const std::string_view character = typed.substr(at, bytes);
        at += bytes;
        if (!multiLine && (character == "\n" || character == "\r")) continue;
        if (characterLimit) {
            const size_t more = Text::Utf16Length(character);
            // Stops at the first character that does not fit, so no later, shorter one slips in
            // behind it. With a limit of 3 and two units used, a four-byte character (two units)
            // is refused whole.
            if (units + more > characterLimit) break;
            units += more;
        }
        value += character;
    }
    if (value != text) Set(std::move(value), true);
}

void InputField::OnKeyDown(Key key) {
    if (!focused) return;
    if (key == Key::Backspace && !text.empty()) {
        // Steps back over continuation bytes (10xxxxxx) to the lead byte: for C3 A9 both bytes go,
        // leaving valid UTF-8.
        size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        Set(text.substr(0, end), true);
    } else if (key == Key::Return) {
        if (multiLine) {
            OnTextInput("\n");
        } else {
            DeactivateInputField();
        }
    }
}

void InputField::OnPointerClick(const UiPointer&) {
    ActivateInputField();
}

void InputField::SetSelected(bool value) {
    Selectable::SetSelected(value);
    if (!value) DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    // Ends the edit, with its OnEndEdit, before the base class disables.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Set(std::string value, bool notify) {
    // Cuts between whole characters, never inside one, so the kept text may be a unit short of the
    // limit.
    if (characterLimit && Text::Utf16Length(value) > characterLimit) {
        std::string kept;
        size_t units = 0;
        for (size_t at = 0; at < value.size();) {
            const size_t bytes =
                std::min(CharacterBytes(static_cast<unsigned char>(value[at])), value.size() - at);
            const std::string_view character = std::string_view(value).substr(at, bytes);
            units += Text::Utf16Length(character);
            if (units > characterLimit) break;
            kept += character;
            at += bytes;
        }
        value = std::move(kept);
    }
    if (value == text) return;
    text = std::move(value);
    // The graphics are updated before the signal, so handlers find text and display in agreement.
    ShowText();
    if (notify) OnValueChanged.Raise(text);
}

void InputField::ShowText() {
    if (textComponent) {
        textComponent->richText = false;
        textComponent->SetText(text);
    }
    if (placeholder) placeholder->Node().SetActive(text.empty());
}

}  // namespace bw::engine
