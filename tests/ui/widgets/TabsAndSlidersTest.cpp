/*
 * Checks widgets that remember a choice or animate a value: a group of tabs, a slider and a
 * sliding stripe. The tab tests build a whole screen over a preferences folder, tap or set a
 * toggle, and read the toggles, panels, colours and stored index; a second screen over the same
 * folder plays the part of a restart. The slider test calls Refresh and steps the loop through a
 * 0.4 s move, checking value and fill colour at chosen moments. The stripe is checked by formula
 * at given times, then on the running clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"
#include "support/TempFolder.h"
#include "ui/widgets/ProgressBarFlow.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/Tab.h"
#include "ui/widgets/TabsGroup.h"
#include "ui/widgets/WidgetWorld.h"

using namespace bw;

namespace {

constexpr engine::Color Normal{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color Selected{1, 0.8f, 0.2f, 1};

// Three tabs with their content panels under a group, in a world over preferences in a folder that
// outlives it, as the game's preferences outlive a run.
struct TabsScreen : test::WidgetWorld {
    TabsScreen(const std::filesystem::path& folder, const std::string& groupName)
        : preferences(engine::Preferences::FileIn(folder)) {
        // Preferences are provided before the group is built, so the stored index can be read when
        // the tabs start.
        provided = world.Services().Provide(preferences);
        engine::SceneObject& group = world.BeginConstruction("Tabs", &canvas);
        engine::RectTransform& rect = group.AddComponent<engine::UiElement>().Node().Rect();
        rect.Stretch();
        auto& bar = NodeOf(group).AddComponent<engine::ToggleGroup>();
        // Lets the bar have no toggle on, the state that a blank group name leaves.
        bar.allowSwitchOff = true;
        group.AddComponent<TabsGroup>().groupName = groupName;
        for (int i = 0; i < 3; ++i) {
            const std::string index = std::to_string(i);
            engine::SceneObject& panel = Shown(canvas, "Panel" + index, {0, 300}, {100, 100});
            // Tabs start 100 apart and are 90 wide, so they do not overlap and a tap lands on one.
            engine::SceneObject& object = Shown(group, "Tab" + index, {100.0f * i, 0}, {90, 40});
            NodeOf(object).AddComponent<engine::Toggle>().SetGroup(&bar);
            auto& tab = object.AddComponent<Tab>();
            tab.contentPanel = panel;
            tab.normal = {Normal, 4};
            tab.selected = {Selected, 10};
            panels.push_back(&panel);
            tabs.push_back(&tab);
        }
        world.FinishConstruction(group);
        RunFor(0.5);
    }
    // Gives the index of the one tab that is on, -1 for none and -2 for several. With tabs 0 and 2
    // on, the result goes from -1 to 0 and then to -2, where it stays.
    int On() const {
        int on = -1;
        for (size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i]->Toggle()->IsOn()) on = on == -1 ? int(i) : -2;
        }
        return on;
    }

    // Taps the named tab as a player would and lets the frame run.
    void Tap(const std::string& name) {
        ASSERT_TRUE(driver.Click(name)) << name;
        Frame();
    }

    engine::Preferences preferences;
    // Declared after preferences, so it is destroyed before them.
    engine::Subscription provided;
    engine::ScriptedInputSource script;
    // Input, events and driver are built from members declared above them, so this order has to
    // stay.
    engine::Input input{script};
    engine::UiEventSystem events{ui, input};
    engine::UiDriver driver{ui, input, script};
    std::vector<engine::SceneObject*> panels;
    std::vector<Tab*> tabs;
};

TEST(TabsGroup, RemembersTheChosenTabAcrossARestart) {
    test::TempFolder folder;
    {
        // The block ends the first screen before another one opens the same folder.
        TabsScreen screen(folder.Path(), "shop");
        EXPECT_EQ(screen.On(), 0) << "nothing stored: the first";
        EXPECT_TRUE(screen.panels[0]->ActiveSelf());
        EXPECT_FALSE(screen.panels[1]->ActiveSelf());
        // -7 is no tab index, so getting it back shows that the key is absent.
        EXPECT_EQ(screen.preferences.GetInt("tab_shop", -7), -7) << "nothing written before a switch";
        screen.Tap("Tab2");
        EXPECT_EQ(screen.On(), 2) << "the bar keeps one tab on";
        screen.RunFor(0.5);
        EXPECT_EQ(screen.preferences.GetInt("tab_shop"), 2);
        EXPECT_TRUE(test::SameColor(test::WidgetWorld::ImageOf(screen.tabs[2]->Object()).color, Selected));
        EXPECT_TRUE(test::SameColor(test::WidgetWorld::ImageOf(screen.tabs[0]->Object()).color, Normal));
    }
    TabsScreen again(folder.Path(), "shop");
    EXPECT_EQ(again.On(), 2);
    EXPECT_FALSE(again.panels[0]->ActiveSelf());
    EXPECT_TRUE(again.panels[2]->ActiveSelf());
    EXPECT_TRUE(test::SameColor(test::WidgetWorld::ImageOf(again.tabs[2]->Object()).color, Selected));
}

// A stored index no tab has selects the first tab, and the stored value stays until the player switches.
TEST(TabsGroup, AStoredIndexOutsideTheTabsSelectsTheFirstAndIsKept) {
    // One past the last of three tabs, far past it, and below the first; each value gets a folder
    // of its own.
    for (const int stored : {3, 40, -1}) {
        test::TempFolder folder;
        {
            engine::Preferences preferences(engine::Preferences::FileIn(folder.Path()));
            preferences.SetInt("tab_staff", stored);
        }
        TabsScreen screen(folder.Path(), "staff");
        EXPECT_EQ(screen.On(), 0) << stored;
        EXPECT_TRUE(screen.panels[0]->ActiveSelf()) << stored;
        EXPECT_EQ(screen.preferences.GetInt("tab_staff"), stored);
        screen.Tap("Tab1");
        EXPECT_EQ(screen.preferences.GetInt("tab_staff"), 1) << stored;
    }
}

TEST(TabsGroup, ABlankGroupNameRemembersNothing) {
    test::TempFolder folder;
    TabsScreen screen(folder.Path(), " ");
    EXPECT_EQ(screen.On(), -1) << "the toggles as they were";
    screen.tabs[1]->Toggle()->SetIsOn(true);
    EXPECT_EQ(screen.preferences.GetInt("tab_ ", -7), -7);
    EXPECT_TRUE(screen.panels[1]->ActiveSelf());
    screen.tabs[1]->DesignOff();
    screen.RunFor(0.5);
    EXPECT_TRUE(screen.tabs[1]->Toggle()->IsOn()) << "the look alone";
    EXPECT_TRUE(test::SameColor(test::WidgetWorld::ImageOf(screen.tabs[1]->Object()).color, Normal));
}

class SliderTest : public testing::Test, public test::WidgetWorld {
protected:
    SliderTest() {
        engine::SceneObject& object = world.BeginConstruction("Slider", &canvas);
        object.AddComponent<engine::UiElement>();
        engine::Slider& control = NodeOf(object).AddComponent<engine::Slider>();
        engine::SceneObject& fill = world.CreateObject("Fill", &object);
        fill.AddComponent<engine::UiElement>();
        // Black is neither of the two colours, so the passive colour seen at the start must come
        // from the SliderUI.
        NodeOf(fill).AddComponent<engine::Image>().color = engine::Color::Black();
        control.fillRect = &NodeOf(fill);
        auto& made = object.AddComponent<SliderUI>();
        made.passiveColor = passive;
        made.activeColor = active;
        made.duration = 0.4f;
        world.FinishConstruction(object);
        slider = &made;
        fillImage = NodeOf(fill).GetComponent<engine::Image>();
        Frame();
    }
    float Value() const { return slider->Slider()->Value(); }

    const engine::Color passive{0.2f, 0.2f, 0.8f, 1};
    const engine::Color active{1, 1, 1, 1};
    SliderUI* slider = nullptr;
    engine::Image* fillImage = nullptr;
};

TEST_F(SliderTest, JumpsWhenNotAnimatedAndOtherwiseMovesWithAFlashOfItsFill) {
    EXPECT_TRUE(test::SameColor(fillImage->color, passive));
    slider->Refresh(0, 10, 4, false);
    EXPECT_FLOAT_EQ(Value(), 4);
    EXPECT_FALSE(slider->IsAnimating());

    // Over 0.4 s, the checks fall at 0.1 s (a quarter), 0.3 s (three quarters) and 0.41 s (just
    // past the end). Red is the channel compared on the way, as it differs clearly: 0.2 passive, 1
    // active.
    slider->Refresh(0, 10, 8, true);
    RunFor(0.1, 0.01);
    EXPECT_GT(Value(), 4);
    EXPECT_LT(Value(), 8);
    EXPECT_NEAR(fillImage->color.r, active.r, 1e-4f) << "active by a quarter of the duration";
    RunFor(0.2, 0.01);
    EXPECT_NEAR(fillImage->color.r, active.r, 1e-4f) << "until three quarters";
    RunFor(0.11, 0.01);
    EXPECT_FLOAT_EQ(Value(), 8);
    EXPECT_TRUE(test::SameColor(fillImage->color, passive));

    // A new value while it moves replaces the move; a jump ends it at once.
    slider->Refresh(0, 10, 2, true);
    RunFor(0.1, 0.01);
    // 15 lies beyond the old maximum of 10, so the new range has to apply along with the value.
    // The 0.5 s that follow would expose the replaced move, aimed at 2, if it were still running.
    slider->Refresh(0, 20, 15, false);
    EXPECT_FLOAT_EQ(Value(), 15);
    RunFor(0.5, 0.01);
    EXPECT_FLOAT_EQ(Value(), 15);
    EXPECT_FLOAT_EQ(slider->Slider()->MaxValue(), 20);
}

TEST_F(SliderTest, ProgressBarFlowSlidesOncePerGameSecond) {
    engine::SceneObject& stripe = Shown(canvas, "Stripe", {0, 0}, {200, 20});
    auto& flow = stripe.AddComponent<ProgressBarFlow>();
    flow.movement = 30;
    struct Case {
        float movement;
        double at;
        float left;
    };
    // A positive movement takes the left edge from -30 up towards 0, a negative one from 0 down
    // towards -30, starting over each second. So 30 at 1.5 gives 0.5 * 30 - 30 = -15, and -30 at
    // 2.75 gives 0.75 * -30 = -22.5.
    for (const Case& c : {Case{30, 0.25, -22.5f}, Case{30, 1.5, -15}, Case{30, 3.0, -30},
                          Case{-30, 0.25, -7.5f}, Case{-30, 2.75, -22.5f}}) {
        flow.movement = c.movement;
        EXPECT_NEAR(flow.LeftOffsetAt(c.at), c.left, 1e-4f) << c.movement << " at " << c.at;
    }
    flow.movement = 30;
    RunFor(0.3);
    const float left = NodeOf(stripe).Rect().OffsetMin().x;
    // Compared at the loop's own time and not at 0.3, since the fixture has already run a frame
    // before the stripe was added.
    EXPECT_NEAR(left, flow.LeftOffsetAt(loop.GetTime().Now()), 1e-3f);
    EXPECT_NEAR(NodeOf(stripe).Rect().OffsetMax().x, 200, 1e-3f) << "the right edge stays";
    loop.GetTime().SetTimeScale(0);
    Frames(10, 0.1);
    EXPECT_NEAR(NodeOf(stripe).Rect().OffsetMin().x, left, 1e-3f) << "game time stands still";
}

}  // namespace
