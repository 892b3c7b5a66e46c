/*
 * Exercises the hold-to-repeat button, the animated switch, the progress bar and the toggle stored
 * in preferences inside a small simulated world. The fixture supplies a canvas and a clock that
 * moves only when a test runs frames, so timings can be worked out by hand. Components that look
 * up siblings or children at start are built between BeginConstruction and FinishConstruction, or
 * switched off and on again once their fields are set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/objects/Handle.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/HoldableButton.h"
#include "ui/controls/PreferenceToggle.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/Switch.h"
#include "ui/controls/TogglePlus.h"
#include "ui/kit/KitWorld.h"

using namespace bw;

namespace {

class ControlWorld : public testing::Test, public test::KitWorld {
protected:
    engine::SceneObject& Control(const std::string& name) {
        engine::SceneObject& object = Element(Canvas(), name, {100, 100}, {80, 40});
        NodeOf(object).AddComponent<engine::Image>();
        return object;
    }
    double Now() const { return clock.Now(); }

    engine::UiPointer pointer;
};

TEST_F(ControlWorld, HoldingRepeatsTheClickOnRealTimeUntilReleased) {
    engine::SceneObject& object = Control("Plus");
    auto& button = NodeOf(object).AddComponent<ButtonPlus>();
    object.AddComponent<HoldableButton>();
    std::vector<double> clicks;
    auto clicked = button.OnClick.Connect([&] { clicks.push_back(Now()); });
    // Frames of 5 ms: each wait ends within a frame of its time, and the next one starts from there.
    const double frame = 0.005;
    // A few frames go by before the press, so times are measured from the press and not from the
    // start of the clock.
    Frames(3, frame);
    const double pressedAt = Now();
    button.OnPointerDown(pointer);
    RunFor(1, frame);
    button.OnPointerUp(pointer);
    button.OnPointerClick(pointer);
    RunFor(1, frame);
    // The first repeat comes after 0.35 s and the others 0.125 s apart: 0.35 + 5 * 0.125 = 0.975.
    // The last entry, 1.0, is the ordinary click sent by the release.
    const double expected[] = {0.35, 0.475, 0.6, 0.725, 0.85, 0.975, 1.0};
    ASSERT_EQ(clicks.size(), std::size(expected));
    for (size_t i = 0; i < clicks.size(); ++i) {
        // A late wait delays all the later ones, so the tolerance grows by a frame per click: 5 ms
        // for the first, 30 ms for the sixth.
        EXPECT_NEAR(clicks[i] - pressedAt, expected[i], static_cast<double>(i + 1) * frame + 1e-6) << i;
    }

    // Made non-interactable while held, the button reports a release, which stops the repeat.
    clicks.clear();
    button.OnPointerDown(pointer);
    // 0.4 s lies between the first repeat at 0.35 s and the second at 0.475 s, so exactly one
    // click is due.
    RunFor(0.4);
    ASSERT_EQ(clicks.size(), 1u);
    button.interactable = false;
    RunFor(1);
    EXPECT_EQ(clicks.size(), 1u);
}

// The component needs a button on the same object; without one it is already disabled when
// AddComponent returns.
TEST_F(ControlWorld, HoldingWithoutAButtonSwitchesItselfOff) {
    engine::SceneObject& object = Control("Bare");
    auto& holdable = object.AddComponent<HoldableButton>();
    EXPECT_FALSE(holdable.Enabled());
}

TEST_F(ControlWorld, SwitchAnimatesTheKnobAndStartsASecondSwitchFromWhereItIs) {
    engine::SceneObject& object = Control("Sound");
    auto& toggle = NodeOf(object).AddComponent<TogglePlus>();
    engine::SceneObject& knob = Element(object, "Knob", {0, 0}, {40, 40});
    auto& control = object.AddComponent<Switch>();
    control.knob = "Knob";
    // Off pins a 40 wide knob to the left edge, on pins it to the right, so anchorMin.x runs from
    // 0 to 1 and reads directly as the animation's progress.
    control.rectOff = RectGeometry({0, 0}, {0, 1}, {0, 0}, {40, 0});
    control.rectOn = RectGeometry({1, 0}, {1, 1}, {-40, 0}, {0, 0});
    control.colorRange = engine::Gradient({{0, engine::Color::Black()}, {1, engine::Color::White()}}, {});
    // Linear easing keeps the knob's position proportional to the time passed, which the fractions
    // below depend on.
    control.placeEaseOn = control.placeEaseOff = engine::Ease::Linear;
    // The fields were set after the component was added; enabling it again applies them at once,
    // before any frame runs.
    control.SetEnabled(false);
    control.SetEnabled(true);
    engine::Graphic& background = *NodeOf(object).GetComponent<engine::Graphic>();
    EXPECT_LT(test::GeometryGap(RectGeometry(NodeOf(knob).Rect()), control.rectOff), 1e-4f);
    EXPECT_EQ(background.color, engine::Color::Black());

    toggle.SetIsOn(true);
    Frames(4);  // 4/60 s of 0.15 s
    const RectGeometry halfWay(NodeOf(knob).Rect());
    // (4/60) / 0.15 = 4/9 of the way.
    EXPECT_NEAR(halfWay.anchorMin.x, 4.0f / 9, 1e-4);
    EXPECT_TRUE(control.IsAnimating());
    toggle.SetIsOn(false);
    Frame();
    // The way back starts at 4/9 and takes the full 0.15 s again. One frame is 1/9 of that, which
    // leaves 4/9 * 8/9, about 0.395.
    EXPECT_NEAR(NodeOf(knob).Rect().anchorMin.x, halfWay.anchorMin.x * 8 / 9, 1e-4);
    RunFor(0.2);
    EXPECT_LT(test::GeometryGap(RectGeometry(NodeOf(knob).Rect()), control.rectOff), 1e-4f);
    EXPECT_EQ(background.color, engine::Color::Black());
    EXPECT_FALSE(control.IsAnimating());

    // Places the knob and colour without a frame, where SetIsOn needs 0.15 s.
    control.SetSwitchInstant(true);
    EXPECT_LT(test::GeometryGap(RectGeometry(NodeOf(knob).Rect()), control.rectOn), 1e-4f);
    EXPECT_EQ(background.color, engine::Color::White());

    // Pressing blends the background towards the colour for the toggle's state.
    control.pressOffBlendColor = engine::Color{1, 0, 0, 1};
    // The toggle was last set to off, so the press blends to the off colour although the switch
    // now shows its on look.
    toggle.OnPointerDown(pointer);
    RunFor(0.2);
    EXPECT_EQ(background.color, control.pressOffBlendColor);
}

TEST_F(ControlWorld, ProgressBarShowsCountsOrAPercentage) {
    // The bar finds its text by the name in its info field, so the child and that name must be in
    // place before construction finishes.
    engine::SceneObject& object = world.BeginConstruction("Progress", &Canvas());
    object.AddComponent<engine::UiElement>();
    auto& slider = NodeOf(object).AddComponent<engine::Slider>();
    engine::SceneObject& info = world.CreateObject("Info", &object);
    info.AddComponent<engine::UiElement>();
    auto& text = NodeOf(info).AddComponent<engine::Text>();
    auto& bar = object.AddComponent<ProgressBar>();
    bar.info = "Info";
    world.FinishConstruction(object);

    // Whole numbers select the "value/maximum" text; with them off the bar shows a percentage.
    slider.SetWholeNumbers(true);
    bar.Init(0, 10);
    bar.SetValue(3, true);
    EXPECT_EQ(text.GetText(), "3/10");
    slider.SetValue(4);  // the text follows the slider itself too
    EXPECT_EQ(text.GetText(), "4/10");

    const engine::Culture& before = engine::Culture::Current();
    // The decimal separator depends on the current culture, so the invariant one is set for the
    // check and the earlier one put back, as the setting is shared by the whole process.
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    slider.SetWholeNumbers(false);
    bar.precision = 1;
    bar.Init(0, 2);
    bar.SetValue(1, false);
    // 1 of 2 is 50 percent, written with one decimal because precision is 1.
    EXPECT_EQ(text.GetText(), "50.0 %");
    engine::Culture::SetCurrent(before);
}

class PreferenceToggleTest : public ControlWorld {
protected:
    // The key is assigned before construction finishes, so the component already has it when it
    // starts and reads the preference.
    engine::SceneObject& Make(const std::string& key, bool withToggle) {
        engine::SceneObject& object = world.BeginConstruction("Music", &Canvas());
        object.AddComponent<engine::UiElement>();
        if (withToggle) NodeOf(object).AddComponent<engine::Toggle>();
        object.AddComponent<PreferenceToggle>().key = key;
        world.FinishConstruction(object);
        return object;
    }
    engine::Toggle& ToggleOf(engine::SceneObject& object) {
        return *NodeOf(object).GetComponent<engine::Toggle>();
    }

    // Order matters: the preferences open a file in the folder, and the subscription refers to the
    // preferences. Destruction runs in reverse, so the service is withdrawn first and the folder
    // goes last.
    test::TempFolder folder;
    engine::Preferences preferences{folder / "prefs.db"};
    engine::Subscription provided = world.Services().Provide(preferences);
};

TEST_F(PreferenceToggleTest, ReadsAndWritesTheKeyWithItsPrefix) {
    engine::SceneObject& first = Make("music", true);
    EXPECT_FALSE(ToggleOf(first).IsOn());  // absent: the toggle's own state
    EXPECT_FALSE(preferences.HasKey("Toggle_music"));
    ToggleOf(first).SetIsOn(true);
    EXPECT_EQ(preferences.GetInt("Toggle_music", -1), 1);

    // A new object with the same key starts from the stored 1, not from the toggle's own off
    // state.
    engine::SceneObject& second = Make("music", true);
    EXPECT_TRUE(ToggleOf(second).IsOn());
    second.GetComponent<PreferenceToggle>()->Set(false);
    EXPECT_EQ(preferences.GetInt("Toggle_music", -1), 0);
}

TEST_F(PreferenceToggleTest, WithoutToggleOrKeyTheObjectGoes) {
    engine::SceneObject& bare = Make("music", false);
    // A key of nothing but spaces counts as no key.
    engine::SceneObject& blank = Make("  ", true);
    // Handles turn false once their object is destroyed; the plain references would dangle after
    // the frame.
    engine::Handle<engine::SceneObject> bareHandle(bare);
    engine::Handle<engine::SceneObject> blankHandle(blank);
    Frame();
    EXPECT_FALSE(bareHandle);
    EXPECT_FALSE(blankHandle);
    EXPECT_FALSE(preferences.HasKey("Toggle_music"));
}

}  // namespace
