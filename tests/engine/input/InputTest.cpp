/*
 * Feeds events to Input and checks the gestures, application events and texts that come out. The
 * scripted tests queue frames on a ScriptedInputSource, let Update drain them and compare what the
 * subscribed handlers noted. One test instead pushes real SDL events and reads them back through
 * SdlInputSource. A source is built before the Input that takes it, and so outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"

using namespace bw::engine;

namespace {

// Records the gestures in order as short words.
struct Recorder {
    // The handlers capture this, so a Recorder has to stay where it was built; in a copy they
    // would still write into the old object.
    explicit Recorder(Input& input) {
        subs.push_back(input.OnPointerDown.Connect([this](const PointerEvent&) { log.push_back("down"); }));
        subs.push_back(input.OnBeginDrag.Connect([this](const PointerEvent& e) {
            log.push_back("begin");
            beginAt = e.position;
        }));
        subs.push_back(input.OnDrag.Connect([this](const PointerEvent& e) {
            log.push_back("drag");
            // Summed, so a test can compare the whole travel whatever number of drag events
            // carried it.
            dragged += e.delta;
        }));
        subs.push_back(input.OnEndDrag.Connect([this](const PointerEvent&) { log.push_back("end"); }));
        subs.push_back(input.OnPointerUp.Connect([this](const PointerEvent&) { log.push_back("up"); }));
        subs.push_back(input.OnClick.Connect([this](const PointerEvent&) { log.push_back("click"); }));
        subs.push_back(input.OnBack.Connect([this] { log.push_back("back"); }));
        subs.push_back(input.OnAnyKey.Connect([this](Key) { log.push_back("key"); }));
        // Zoom steps are factors, so they multiply; a step in and an equal step out give 1 again.
        subs.push_back(input.OnPinchZoom.Connect([this](float f, glm::vec2) { zoom *= f; }));
    }
    std::vector<std::string> log;
    // Declared after log, so the subscriptions are destroyed before the list their handlers write
    // to.
    std::vector<Subscription> subs;
    glm::vec2 beginAt{0, 0};
    glm::vec2 dragged{0, 0};
    float zoom = 1;
};

// Each Update has to consume some of the script, or this loop would not end.
void RunAll(Input& input, ScriptedInputSource& script) {
    while (!script.IsEmpty()) input.Update();
}

}  // namespace

TEST(Input, TapIsAClickAndALongMoveIsADragWithoutClick) {
    struct Case {
        const char* name;
        glm::vec2 to;
        std::vector<std::string> expected;
    };
    // The wobble ends 6 across and 4 down, about 7.2 from the press, and still clicks. The drag
    // goes 60 down in 4 moves: one begin, one drag entry per move, then end before up, and no
    // click.
    const Case cases[] = {
        {"tap", {100, 100}, {"down", "up", "click"}},
        {"wobble under the threshold", {106, 104}, {"down", "up", "click"}},
        {"drag", {100, 160}, {"down", "begin", "drag", "drag", "drag", "drag", "end", "up"}},
    };
    for (const auto& c : cases) {
        // A fresh source, Input and Recorder for each row, so no press or tap series carries over.
        ScriptedInputSource script;
        Input input(script);
        Recorder rec(input);
        script.Drag({100, 100}, c.to, 4);
        RunAll(input, script);
        EXPECT_EQ(rec.log, c.expected) << c.name;
        EXPECT_FALSE(input.IsPressed());
    }
}

TEST(Input, DragStartsAtThePressSoNothingJumpsByTheThreshold) {
    ScriptedInputSource script;
    Input input(script);
    Recorder rec(input);
    script.Drag({50, 50}, {50, 130}, 8);
    RunAll(input, script);
    EXPECT_EQ(rec.beginAt, glm::vec2(50, 50));
    // Were the travel counted only from where the threshold was crossed, the sum would fall short
    // of the full 130 - 50 = 80.
    EXPECT_FLOAT_EQ(rec.dragged.y, 80);
}

TEST(Input, WheelPinchesAndKeysReportBackAndAnyKey) {
    ApplicationEvents app;
    ScriptedInputSource script;
    Input input(script, &app);
    Recorder rec(input);
    // Two steps in and one step out leave a single step, which is why the product is compared with
    // WheelZoomStep itself.
    script.Wheel(2, {10, 10}).Wheel(-1, {10, 10});
    // Escape raises any key first and back second, while the other key raises any key alone, hence
    // key, back, key.
    script.KeyDown(Key::Escape).KeyDown(Key::Other).NextFrame();
    int lowMemory = 0;
    auto sub = app.OnLowMemory.Connect([&] { ++lowMemory; });
    // These go to the ApplicationEvents given to Input and must add nothing to the recorded
    // gestures.
    script.Add({InputEvent::Kind::FocusLost})
        .Add({InputEvent::Kind::Paused})
        .Add({InputEvent::Kind::LowMemory});
    script.Add({InputEvent::Kind::Quit}).NextFrame();
    RunAll(input, script);
    EXPECT_NEAR(rec.zoom, Input::WheelZoomStep, 1e-5f);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"key", "back", "key"}));
    EXPECT_FALSE(app.HasFocus());
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(lowMemory, 1);
    EXPECT_TRUE(app.IsQuitRequested());
}

// The second tap of a double tap tells its count through the press, the click and the UI's pointer.
TEST(Input, ATapTellsItsPlaceInAQuickSeries) {
    ScriptedInputSource script;
    Input input(script);
    std::vector<int> pressed, clicked;
    auto down = input.OnPointerDown.Connect([&](const PointerEvent& e) { pressed.push_back(e.tapCount); });
    auto click = input.OnClick.Connect([&](const PointerEvent& e) { clicked.push_back(e.tapCount); });
    script.Tap({5, 5}).Tap({5, 5}, 2);
    // Built by hand instead of through Tap, so that the press carries no count.
    script.Add({InputEvent::Kind::MouseDown, {5, 5}, 0, Key::Other, 0}).NextFrame();
    script.Release({5, 5}).NextFrame();
    RunAll(input, script);
    // A source that tells no count (0) gives single taps.
    EXPECT_EQ(pressed, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(clicked, (std::vector<int>{1, 2, 1}));
    // The count follows the latest press, so it is back to 1 after the 2 of the double tap.
    EXPECT_EQ(input.TapCount(), 1);
}

// The window's text input and keys as SDL delivers them: typed text whole, a held backspace repeating (it
// erases on), other held keys once.
TEST(SdlInput, TypedTextAndARepeatingBackspaceReachTheGame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // SDL switches text events on and off separately; enabling them here keeps the test from
    // depending on whether text input was started.
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "ё&", sizeof(typed.text.text));
    SDL_PushEvent(&typed);
    // With the text, six events go in and five must come out: the repeated a is dropped, the
    // repeated backspace stays.
    for (const auto& [key, repeat] :
         {std::pair{SDLK_BACKSPACE, 0}, std::pair{SDLK_BACKSPACE, 1}, std::pair{SDLK_a, 0},
          std::pair{SDLK_a, 1}, std::pair{SDLK_RETURN, 0}}) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = key;
        down.key.repeat = static_cast<Uint8>(repeat);
        SDL_PushEvent(&down);
    }
    SdlInputSource source;
    std::vector<InputEvent> events;
    source.Poll(events);
    // Poll has to come before this, because SDL's event queue goes away with the subsystem.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::TextInput);
    EXPECT_EQ(events[0].text, "ё&");
    const Key keys[] = {Key::Backspace, Key::Backspace, Key::Other, Key::Return};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i + 1].kind, InputEvent::Kind::KeyDown);
        EXPECT_EQ(events[i + 1].key, keys[i]) << i;
    }

    ScriptedInputSource script;
    Input input{script};
    std::vector<std::string> texts;
    Subscription kept =
        input.OnTextInput.Connect([&texts](const std::string& text) { texts.push_back(text); });
    script.Type("").Type("abc");
    input.Update();
    EXPECT_EQ(texts, std::vector<std::string>{"abc"}) << "an empty text is no input";
}
