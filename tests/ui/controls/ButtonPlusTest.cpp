/*
 * Checks which events the button and toggle controls raise, and in what order, when they are
 * enabled, disabled, pressed and tapped. A bare screen holds one control node, a recorder turns
 * the control's events into words, and the tests alternate between changing the control, updating
 * the screen and taking the words seen so far. Interactability is reported by the screen's update,
 * so an update has to follow a change before its events are read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRoot.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/TogglePlus.h"

using namespace bw;

namespace {

// Writes every event of a control into one list, in order.
template <class Control>
struct Recorder {
    std::vector<std::string> seen;

    // The listeners capture this recorder's address, so it must stay in place for as long as the
    // control can raise events.
    explicit Recorder(Control& control) {
        control.OnPressed().AddListener([this] { seen.push_back("pressed"); });
        control.OnReleased().AddListener([this] { seen.push_back("released"); });
        control.OnInteractabled().AddListener([this] { seen.push_back("interactable"); });
        control.OnNonInteractabled().AddListener([this] { seen.push_back("non-interactable"); });
        control.OnClickNonInteractable().AddListener([this] { seen.push_back("non-interactable tap"); });
    }
    // Empties the list as it returns it, so an expectation covers just the events since the
    // previous call.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

using Seen = std::vector<std::string>;

// Members initialise in declaration order: the screen needs the renderer's fonts, and the node
// belongs to the screen.
struct ControlScreen {
    engine::NullRenderer renderer;
    engine::UiRoot ui{renderer.Fonts()};
    engine::UiNode& node = ui.AddCanvas("Canvas").AddChild("Control");
    engine::UiPointer pointer;
    ControlScreen() { node.AddComponent<engine::Image>(); }
};

TEST(ButtonPlus, ReportsInteractabilityAndPressesFromTheFirstTransitionAfterEnabling) {
    ControlScreen screen;
    auto& button = screen.node.AddComponent<ButtonPlus>();
    Recorder<ButtonPlus> events(button);
    int clicks = 0;
    auto clicked = button.OnClick.Connect([&] { ++clicks; });
    screen.ui.Update(0);
    EXPECT_EQ(events.Take(), (Seen{"interactable", "released"}));

    button.SetEnabled(false);
    screen.ui.Update(0);
    // Changed while the button is disabled, so the report can come only from the transition after
    // enabling.
    button.interactable = false;
    button.SetEnabled(true);
    screen.ui.Update(0);
    EXPECT_EQ(events.Take(), (Seen{"non-interactable", "released"}));
    button.OnPointerClick(screen.pointer);
    EXPECT_EQ(events.Take(), (Seen{"non-interactable tap"}));
    EXPECT_EQ(clicks, 0);

    button.interactable = true;
    screen.ui.Update(0);
    // The button stayed enabled, so there is no second "released" here, unlike after enabling.
    EXPECT_EQ(events.Take(), (Seen{"interactable"}));
    button.OnPointerDown(screen.pointer);
    button.OnPointerUp(screen.pointer);
    button.OnPointerClick(screen.pointer);
    EXPECT_EQ(events.Take(), (Seen{"pressed", "released"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Events().oldState, static_cast<int>(engine::SelectionState::Normal));
}

TEST(ButtonPlus, AFailingListenerIsLoggedAndTheOthersStillHear) {
    engine::ScopedCapture log;
    ControlScreen screen;
    auto& button = screen.node.AddComponent<ButtonPlus>();
    // Added before the recorder, so these throw before its listeners for the same events are
    // reached.
    button.OnInteractabled().AddListener([] { throw std::runtime_error("listener broke"); });
    button.OnClickNonInteractable().AddListener([] { throw std::runtime_error("tap listener broke"); });
    Recorder<ButtonPlus> events(button);
    screen.ui.Update(0);
    EXPECT_EQ(events.Take(), (Seen{"released"}));
    button.interactable = false;
    screen.ui.Update(0);
    button.OnPointerClick(screen.pointer);
    // The count matches part of the text: "listener broke" from the first update and "tap listener
    // broke" from the tap make 2.
    EXPECT_EQ(log->Count(engine::LogLevel::Exception, "listener broke"), 2u);
    // The failing tap listener came first: the raise ends there, the control goes on.
    EXPECT_EQ(events.Take(), (Seen{"non-interactable"}));
}

TEST(TogglePlus, LetsTheToggleHandleTapsAndReportsThoseMadeWhileDisabled) {
    ControlScreen screen;
    auto& toggle = screen.node.AddComponent<TogglePlus>();
    Recorder<TogglePlus> events(toggle);
    screen.ui.Update(0);
    toggle.OnPointerClick(screen.pointer);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(events.Take(), (Seen{"interactable", "released"}));

    toggle.interactable = false;
    screen.ui.Update(0);
    toggle.OnPointerClick(screen.pointer);
    // Still on from the first tap: the second is reported but does not flip the state.
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(events.Take(), (Seen{"non-interactable", "non-interactable tap"}));
    EXPECT_EQ(&toggle.ControlNode(), &screen.node);
}

}  // namespace
