/*
 * Drives an InputField the way a user would, with taps, typed text and key presses sent through
 * UiDriver. Form builds the screen and records what the field reports: each new text, each
 * finished edit and the number of edits begun. A test first clicks the field to focus it, since
 * typed text goes nowhere before that, and then compares the field, its label and the records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "RecordingRenderer.h"
#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"

using namespace bw::engine;
using bw::engine::test::RecordingRenderer;

namespace {

// A field with its text and placeholder, and a button beside it, on a 400 x 800 screen.
struct Form {
    // Later members are built from earlier ones, such as the root from the renderer's fonts and
    // the driver from the root, input and script, so the order of declaration matters.
    RecordingRenderer renderer;
    UiRoot root{renderer.Fonts()};
    ScriptedInputSource script;
    Input input{script};
    UiEventSystem events{root, input};
    UiDriver driver{root, input, script};
    UiNode& canvas = root.AddCanvas("Canvas");
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    int begun = 0;
    // Holds the subscriptions as long as the form lives. Declared last, it is destroyed first,
    // before the lists its handlers write to. The handlers capture this, so a form must not be
    // copied or moved.
    std::vector<Subscription> kept;

    Form() {
        root.Screen().SetSize({400, 800});
        UiNode& node = Box(canvas, "Field", {20, 600, 360, 120});
        field = &node.AddComponent<InputField>();
        shown = &Box(node, "Text", {0, 0, 360, 120}, false).AddComponent<Text>();
        hint = &Box(node, "Placeholder", {0, 0, 360, 120}, false).AddComponent<Text>();
        hint->SetText("Write here");
        field->textComponent = shown;
        field->placeholder = hint;
        Box(canvas, "Elsewhere", {20, 100, 360, 80}).AddComponent<Button>();
        kept.push_back(
            field->OnValueChanged.Connect([this](const std::string& value) { changes.push_back(value); }));
        kept.push_back(
            field->OnEndEdit.Connect([this](const std::string& value) { ended.push_back(value); }));
        kept.push_back(field->OnBeginEdit.Connect([this] { ++begun; }));
        // Lays the boxes out once, so that a test can tap them straight away.
        root.Update(0);
    }

    UiNode& Box(UiNode& parent, const std::string& name, RectF r, bool image = true) {
        UiNode& node = parent.AddChild(name);
        // With both anchors and the pivot in the lower left corner, the position is the box's
        // lower left corner and sizeDelta its full size. The field {20, 600, 360, 120} thus covers
        // x 20..380 and y 600..720 of the canvas.
        node.Rect().anchorMin = node.Rect().anchorMax = {0, 0};
        node.Rect().pivot = {0, 0};
        node.Rect().anchoredPosition = r.Min();
        node.Rect().sizeDelta = r.Size();
        if (image) node.AddComponent<Image>();
        return node;
    }
    bool PlaceholderShown() const { return hint->Node().IsActiveSelf(); }
};

}  // namespace

TEST(InputField, TypingAndBackspaceEditWhatIsShownAndRaiseEveryChange) {
    Form form;
    EXPECT_TRUE(form.PlaceholderShown());
    form.driver.Type("ignored");  // no keyboard before the tap
    EXPECT_EQ(form.field->GetText(), "");

    ASSERT_TRUE(form.driver.Click("Field"));
    EXPECT_TRUE(form.field->IsFocused());
    EXPECT_EQ(form.begun, 1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The ampersand and the unclosed tag check that typed text is shown literally and not read as
    // markup.
    form.driver.Type("Tom & Jerry <b>");
    form.driver.Type("ё");
    form.driver.PressKey(Key::Backspace);  // a two-byte character goes whole
    form.driver.PressKey(Key::Backspace);
    EXPECT_EQ(form.field->GetText(), "Tom & Jerry <b");
    EXPECT_EQ(form.shown->GetText(), "Tom & Jerry <b");
    EXPECT_EQ(form.shown->PlainText(), "Tom & Jerry <b");
    EXPECT_FALSE(form.PlaceholderShown());
    // Each call of Type and each Backspace raises one change, which carries the whole new text.
    EXPECT_EQ(form.changes, (std::vector<std::string>{"Tom & Jerry <b>", "Tom & Jerry <b>ё",
                                                      "Tom & Jerry <b>", "Tom & Jerry <b"}));

    // Fourteen characters are left, so fourteen presses raise a change and the other six raise
    // none: 4 + 14 = 18.
    for (int i = 0; i < 20; ++i) form.driver.PressKey(Key::Backspace);  // erasing past the start is harmless
    EXPECT_EQ(form.field->GetText(), "");
    EXPECT_TRUE(form.PlaceholderShown());
    EXPECT_EQ(form.changes.size(), 18u);
}

TEST(InputField, EditingEndsOnReturnOnAPressElsewhereAndOnDisabling) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. A failed ASSERT
        // inside one leaves only that lambda, and the checks after it still run.
        void (*end)(Form&);
    };
    const Case cases[] = {
        {"Return", [](Form& f) { f.driver.PressKey(Key::Return); }},
        {"press elsewhere", [](Form& f) { ASSERT_TRUE(f.driver.Click("Elsewhere")); }},
        {"press on nothing",
         [](Form& f) {
             // This point lies between the button, which ends at y 180, and the field, which
             // begins at 600, so it hits neither.
             f.driver.Tap({200, 400});
         }},
        {"disabled",
         [](Form& f) {
             f.field->Node().SetActive(false);
             f.root.Update(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case keeps the record of finished edits down to a single entry.
        Form form;
        ASSERT_TRUE(form.driver.Click("Field"));
        form.driver.Type("hello");
        c.end(form);
        EXPECT_FALSE(form.field->IsFocused());
        EXPECT_FALSE(SDL_IsTextInputActive());
        EXPECT_EQ(form.ended, std::vector<std::string>{"hello"});
        // Text typed after the end must not reach the field, whichever way the edit ended.
        form.driver.Type("more");
        EXPECT_EQ(form.field->GetText(), "hello");
    }
}

TEST(InputField, MultiLineTakesLineBreaksAndTheLimitCountsUtf16Units) {
    Form form;
    form.field->multiLine = true;
    form.field->characterLimit = 6;
    ASSERT_TRUE(form.driver.Click("Field"));
    form.driver.Type("ab");
    // In a multi-line field Return adds a line break and keeps the focus, where a single-line
    // field would end the edit.
    form.driver.PressKey(Key::Return);
    EXPECT_TRUE(form.field->IsFocused());
    form.driver.Type("\xF0\x9F\x98\x80xyz");  // an emoji is two units: "ab\n" + emoji + "x" fills six
    EXPECT_EQ(form.field->GetText(), "ab\n\xF0\x9F\x98\x80x");
    // The limit holds for text set by code too, which is cut to its first six units.
    form.field->SetText("a longer text than six");
    EXPECT_EQ(form.field->GetText(), "a long");

    form.field->multiLine = false;
    // Clearing the text leaves the focus in place, so the next typed text still arrives without
    // another click.
    form.field->SetText("");
    form.driver.Type("a\nb");  // a single line drops pasted line breaks
    EXPECT_EQ(form.field->GetText(), "ab");
}

TEST(InputField, ANotInteractableFieldTakesNoKeyboard) {
    Form form;
    form.field->interactable = false;
    // The click reports success because it found the node; whether the field takes the focus is a
    // separate matter.
    ASSERT_TRUE(form.driver.Click("Field"));
    EXPECT_FALSE(form.field->IsFocused());
    EXPECT_EQ(form.begun, 0);
}
