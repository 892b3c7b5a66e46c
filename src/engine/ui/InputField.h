#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Selectable.h"

namespace bw::engine {

class Text;

// A text entry. A click while interactable gives it the keyboard: the system's text input starts (which
// shows the on-screen keyboard where there is one), typed text is appended and backspace erases the last
// character; Return ends the editing of a single-line field (a multi-line one gets a line break), and so
// does a press anywhere else or the field's disabling. The text shows in `textComponent` as typed (tags
// are not read), the placeholder's node only while the text is empty.
class InputField : public Selectable {
public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    // The most UTF-16 code units the text may hold (the measure of a typed text's length); 0: no limit.
    size_t characterLimit = 0;
    bool multiLine = false;

    // Every change of the text, typed or set.
    Signal<const std::string&> OnValueChanged;
    // The field got the keyboard.
    Signal<> OnBeginEdit;
    // The field gave the keyboard back, with the text.
    Signal<const std::string&> OnEndEdit;

    ~InputField() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    bool IsFocused() const { return focused; }
    // Shows the text and, while it is empty, the placeholder (again, once their graphics were set).
    void ShowText();

    void ActivateInputField();
    void DeactivateInputField();
    // What the event system hands the focused field.
    void OnTextInput(std::string_view typed);
    void OnKeyDown(Key key);

    // Starts or stops the system's text input, which shows or hides the on-screen keyboard.
    static void ShowScreenKeyboard(bool visible);

    void OnPointerClick(const UiPointer&) override;
    void SetSelected(bool value) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string value, bool notify);

    std::string text;
    bool focused = false;
};

}  // namespace bw::engine
