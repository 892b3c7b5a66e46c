/*
 * Checks the in-game test suite: its cheat buttons grouped in tabs, its log console, the error
 * notification, the popup that holds them and the frame rate counter. Most cases act on a suite
 * component in a small world and run single frames, because log lines, keys and the counter take
 * effect when a frame runs. Buttons are first described to the suite and turned into panel buttons
 * when the popup is shown, so the order of those calls matters. Two cases build a panel or a
 * console of their own to test them without the suite.
 */
#include "sdk/debug/KorvenitGameplayTestSuite.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

using engine::Color;
using engine::Log;
using engine::LogLevel;

// A world with the suite on one object, and scripted keys through the world's Input.
class GameplayTestSuiteTest : public ::testing::Test, protected test::LoopFixture {
protected:
    GameplayTestSuiteTest() {
        // Provided before the component is created, so that the suite finds the input from the
        // start.
        provided = world.Services().Provide(input);
        suite = &world.CreateObject("Suite").AddComponent<KorvenitGameplayTestSuite>();
        // The key test runs a single frame per key, so the input has to be read before the suite
        // looks at it in the same Update phase.
        inputUpdate = loop.Add(
            engine::Phase::Update, [this] { input.Update(); }, engine::PhaseOrder::Scopes);
    }

    std::vector<std::string> Labels(const std::vector<GameplayTestSuiteCheatButtonPanel::Button*>& buttons) {
        std::vector<std::string> labels;
        for (auto* b : buttons) labels.push_back(b->label);
        return labels;
    }

    // Declared first, so it captures while the world is built and is destroyed after it.
    engine::ScopedCapture log;
    engine::ScriptedInputSource script;
    engine::Input input{script};
    engine::World world{loop};
    engine::Subscription provided;
    engine::Subscription inputUpdate;
    // Owned by the object in the world, so it must not be used once that object has been
    // destroyed.
    KorvenitGameplayTestSuite* suite = nullptr;
};

TEST_F(GameplayTestSuiteTest, ButtonsOfOneTabNameShareTheTabAndRepeatedTitlesAreRefused) {
    // Adding 1, 10 or 100 lets the sum tell which action has run.
    int pressed = 0;
    suite->AddButton("Money", "Soft +1000", [&] { pressed += 1; });
    suite->AddButton("Time", "Pause", [] {});
    suite->AddButton("Money", "Hard +100", [&] { pressed += 10; });
    // Refused, because a title has to be unique over all tabs and not just within its own.
    suite->AddButton("Time", "Soft +1000", [&] { pressed += 100; });

    const auto& tabs = suite->TabButtons();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].name, "Money");
    EXPECT_EQ(tabs[1].name, "Time");
    ASSERT_EQ(tabs[0].testButtonsByTab.size(), 2u);
    EXPECT_EQ(tabs[0].testButtonsByTab[1].titleText, "Hard +100");
    EXPECT_EQ(tabs[0].testButtonsByTab[1].tabName, "Money");
    // The repeated title names the tab that has it already; the tab it was meant for keeps its buttons.
    EXPECT_EQ(tabs[1].testButtonsByTab.size(), 1u);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "'Soft +1000' of the tab 'Time' is refused: the tab 'Money'"));

    // Showing the popup makes the panel's buttons from what was added; FindButton has nothing to
    // find before.
    suite->ShowPopup();
    auto& panel = suite->ButtonsPopup().CheatButtonPanel();
    // The first action is the one kept: the sum is 1, where the refused button would have added
    // 100.
    panel.FindButton("Soft +1000")->action();
    EXPECT_EQ(pressed, 1);
}

TEST_F(GameplayTestSuiteTest, ThePanelShowsTheFirstTabAndPressingATabShowsOnlyItsButtons) {
    GameplayTestSuiteCheatButtonPanel panel;
    // Given straight to the panel, a repeated title is left out at that button and the rest is made.
    panel.Init({{"A", {{"A", "one", nullptr}, {"A", "two", nullptr}}},
                {"B", {{"B", "one", nullptr}, {"B", "three", nullptr}}},
                {"C", {}}});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "'one' of the tab 'B' repeats the title"));

    const auto& tabs = panel.TabButtons();
    const auto& containers = panel.Containers();
    // Tab C has no buttons and still gets its tab and its container.
    ASSERT_EQ(tabs.size(), 3u);
    ASSERT_EQ(containers.size(), 3u);
    EXPECT_EQ(tabs[1].label, "B");
    EXPECT_EQ(tabs[2].index, 2);
    // Of B's two buttons only "three" is made, as "one" already belongs to A.
    ASSERT_EQ(containers[1].buttons.size(), 1u);
    EXPECT_EQ(containers[1].buttons[0]->label, "three");
    EXPECT_NE(panel.FindButton("three"), nullptr);

    struct Case {
        // The index of the tab to press; -1 checks the state right after Init.
        int pressed;
        std::vector<bool> active;
        std::vector<float> alpha;
    };
    const float on = GameplayTestSuiteCheatButtonPanel::PressedButtonAlfa;
    const float off = GameplayTestSuiteCheatButtonPanel::NoPressedButtonAlfa;
    EXPECT_FLOAT_EQ(on, 0.8f);
    EXPECT_FLOAT_EQ(off, 0.6f);
    // The rows share one panel and build on each other: the last one presses 7, which is out of
    // range, and expects what pressing 1 left behind.
    for (const Case& c :
         {Case{-1, {true, false, false}, {on, off, off}},  // as made
          Case{2, {false, false, true}, {off, off, on}}, Case{1, {false, true, false}, {off, on, off}},
          Case{7, {false, true, false}, {off, on, off}}}) {  // no such tab: nothing changes
        if (c.pressed >= 0) panel.PressTab(c.pressed);
        for (size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(containers[i].active, c.active[i]) << "pressed " << c.pressed << ", tab " << i;
            EXPECT_FLOAT_EQ(tabs[i].alpha, c.alpha[i]) << "pressed " << c.pressed << ", tab " << i;
        }
    }
}

TEST_F(GameplayTestSuiteTest, UpdateButtonsRebindsTheMadeButtonsByTitleAndMakesNoneNew) {
    std::string pressed;
    suite->AddButton("Money", "Gift", [&] { pressed = "old"; });
    // Makes the one button that the later calls rebind.
    suite->ShowPopup();
    // Drops only the descriptions; the button already made stays in the panel.
    suite->ClearTabButtonsInfo();
    EXPECT_TRUE(suite->TabButtons().empty());
    suite->AddButton("Riches", "Gift", [&] { pressed = "new"; });
    suite->AddButton("Riches", "Later", [&] { pressed = "later"; });
    suite->UpdateButtons();

    auto& panel = suite->ButtonsPopup().CheatButtonPanel();
    // The tab already made takes the new name, so the panel's first tab is no longer "Money".
    EXPECT_EQ(panel.TabButtons()[0].label, "Riches");
    panel.FindButton("Gift")->action();
    // The button kept its title and its place but now runs the new action.
    EXPECT_EQ(pressed, "new");
    // Described after the popup was made, so it has no button: updating rebinds but does not add.
    EXPECT_EQ(panel.FindButton("Later"), nullptr);
    EXPECT_EQ(panel.Containers()[0].buttons.size(), 1u);
}

TEST_F(GameplayTestSuiteTest, EveryLogLineBecomesAConsoleLineWithTheColourOfItsType) {
    // The second argument is put before the message, giving "Ward: plain".
    Log::Info("plain", "Ward");
    Log::Warning("careful");
    Log::Error("broken");
    // A condition that is false is what logs the line.
    Log::Assert(false, "checked");
    // The line carries the exception's type and then its text.
    Log::Exception(std::runtime_error("thrown"), "Lab");
    // Lines wait until a frame runs before they appear in the console's list.
    Frame();

    const auto& lines = suite->Console().LogMessages();
    ASSERT_EQ(lines.size(), 5u);
    struct Case {
        std::string message;
        LogType type;
        Color colour;
    };
    const Color red{1, 0, 0, 1};
    const std::vector<Case> cases = {{"Ward: plain", LogType::Log, {1, 1, 1, 1}},
                                     {"careful", LogType::Warning, {1, 0.92156863f, 0.015686275f, 1}},
                                     {"broken", LogType::Error, red},
                                     {"checked", LogType::Assert, red},
                                     {"Lab: std::runtime_error: thrown", LogType::Exception, red}};
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(lines[i].message, cases[i].message);
        EXPECT_EQ(lines[i].type, cases[i].type) << cases[i].message;
        EXPECT_EQ(LogTypeColor(lines[i].type), cases[i].colour) << cases[i].message;
        // Every line has the calls that logged it.
        EXPECT_FALSE(lines[i].stackTrace.empty()) << cases[i].message;
    }
    // The numbers start at Error and not at Log, so the colour and the type must not be taken from
    // the order of the calls above.
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);

    // The console page shows a pooled line for each, marked with that colour.
    suite->ShowPopup();
    // A reference to the live list, so the sixth line shows in it below without the popup being
    // opened again.
    const auto& shown = suite->ButtonsPopup().ConsolePanel().LogItems().Shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[1]->Colour(), cases[1].colour);
    Log::Info("after");
    Frame();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[5]->Message().message, "after");
}

TEST_F(GameplayTestSuiteTest, LinesOfOtherThreadsJoinTheConsoleOnTheMainThreadInOrder) {
    std::thread worker([] {
        for (int i = 0; i < 50; ++i) Log::Info("worker " + std::to_string(i));
    });
    // After the join all fifty lines have been logged, so the empty list shows that they are
    // waiting for a frame and not that the worker is late.
    worker.join();
    EXPECT_TRUE(suite->Console().LogMessages().empty());
    Frame();
    const auto& lines = suite->Console().LogMessages();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front().message, "worker 0");
    EXPECT_EQ(lines.back().message, "worker 49");
}

TEST_F(GameplayTestSuiteTest, CopyAllGivesEachMessageABlankLineAndItsStackWithNothingBetween) {
    suite->Console().Dispose();  // only the two lines below
    // Not tied to the suite, so nothing dispatches its lines in a frame; Dispatch is called by
    // hand.
    GameplayTestSuiteConsole console;
    Log::Error("first");
    Log::Warning("second");
    console.Dispatch();
    // Ends the listening, but the lines already taken stay for the panel.
    console.Dispose();
    ASSERT_EQ(console.LogMessages().size(), 2u);
    // Copied, since Clear empties the console further down.
    const std::string first = console.LogMessages()[0].stackTrace;
    const std::string second = console.LogMessages()[1].stackTrace;

    GameplayTestSuiteConsolePanel panel;
    panel.Init(console);
    // Nothing is put between the entries; as in the example below, a stack ends with its own line
    // break, so "second" starts on a new line.
    EXPECT_EQ(panel.CopyAllText(), "first\n\n" + first + "second\n\n" + second);
    EXPECT_EQ(GameplayTestSuiteConsolePanel::CopyText({"one", "at a\nat b\n", LogType::Log}),
              "one\n\nat a\nat b\n");

    // Pressing a line opens its details, with its colour.
    panel.LogItems().Shown()[1]->Click();
    // A reference, so the check after CloseLogInfo sees the view change.
    const auto& info = panel.LogInfoView();
    EXPECT_TRUE(info.shown);
    EXPECT_EQ(info.message.message, "second");
    EXPECT_EQ(info.color, LogTypeColor(LogType::Warning));
    panel.CloseLogInfo();
    EXPECT_FALSE(panel.LogInfoView().shown);

    // Clear empties the console and gives the lines back to the pool, which lends them again.
    const int pooled = panel.LogItems().PooledCount();
    panel.Clear();
    EXPECT_TRUE(console.LogMessages().empty());
    EXPECT_TRUE(panel.LogItems().Shown().empty());
    EXPECT_EQ(panel.CopyAllText(), "");
    // The pool counts lent and free lines together: two lines went back and the number stayed the
    // same.
    EXPECT_EQ(panel.LogItems().PooledCount(), pooled);
}

TEST_F(GameplayTestSuiteTest, OnlyErrorsAssertsAndExceptionsRaiseTheNotificationUntilTheConsoleShows) {
    Log::Info("plain");
    Log::Warning("careful");
    Frame();
    EXPECT_FALSE(suite->Notification().active);
    Log::Error("broken");
    Frame();
    EXPECT_TRUE(suite->Notification().active);

    suite->ShowPopup();
    suite->ButtonsPopup().ShowConsole();
    // Opening the console page takes the notification down.
    EXPECT_FALSE(suite->Notification().active);
    EXPECT_TRUE(suite->ButtonsPopup().IsConsoleWindowShown());
    EXPECT_FALSE(suite->ButtonsPopup().IsCheatButtonsWindowShown());

    for (const auto& raise : std::vector<std::function<void()>>{
             [] { Log::Assert(false, "checked"); }, [] { Log::Exception(std::runtime_error("thrown")); }}) {
        // Takes down what the round before raised; without it the second round would pass on the
        // first one's notification. The line then arrives with the console page open and still
        // raises it.
        suite->ButtonsPopup().ShowConsole();
        raise();
        Frame();
        EXPECT_TRUE(suite->Notification().active);
    }
}

TEST_F(GameplayTestSuiteTest, TheSpaceKeyOpensThePopupAndBothCloseButtonsTellTheSuite) {
    int opened = 0, closed = 0;
    suite->OnOpenedTestPopupEvent().AddListener([&] { ++opened; });
    suite->OnClosedTestPopupEvent().AddListener([&] { ++closed; });
    // NextFrame closes the scripted frame, so that each Frame() of the loop reads one set of keys.
    script.KeyDown(engine::Key::Other).NextFrame();
    Frame();
    EXPECT_FALSE(suite->ButtonsPopup().IsShown());

    script.KeyDown(engine::Key::Space).NextFrame();
    Frame();
    EXPECT_TRUE(suite->ButtonsPopup().IsShown());
    // The key also makes the popup's contents, with no earlier call to ShowPopup.
    EXPECT_TRUE(suite->ButtonsPopup().IsInited());
    EXPECT_EQ(opened, 1);

    suite->ClosePopup();
    EXPECT_FALSE(suite->ButtonsPopup().IsShown());
    EXPECT_EQ(closed, 1);
    suite->ShowPopup();
    EXPECT_EQ(opened, 1);  // only the key raises the opening
    // Closing from the popup itself raises the suite's event as well, so the count goes from 1 to
    // 2.
    suite->ButtonsPopup().Close();
    EXPECT_FALSE(suite->ButtonsPopup().IsShown());
    EXPECT_EQ(closed, 2);
}

TEST_F(GameplayTestSuiteTest, TheFrameRateCounterSmoothsTheRealFrameTimeWhileItIsOn) {
    int updates = 0;
    suite->OnUpdateEvent().AddListener([&] { ++updates; });
    // The counter is off during this frame. The first value below starts from 0, so this time was
    // not taken in.
    Frame(0.05);
    EXPECT_EQ(updates, 1);
    suite->ShowPopup();
    auto& popup = suite->ButtonsPopup();

    popup.SwitchFpsCounter();
    EXPECT_TRUE(suite->CounterActive());
    EXPECT_TRUE(suite->FpsCounterText().enabled);
    loop.GetTime().SetTimeScale(0);  // a paused game still counts its frames
    Frame(0.05);
    // A tenth of the way from 0 to 0.05 s: 0.005 s, 200 frames a second.
    EXPECT_EQ(suite->FpsCounterText().text, "FPS: 200");
    Frame(0.05);
    // 0.005 + (0.05 - 0.005) / 10 = 0.0095 s: 105.3, rounded up.
    EXPECT_EQ(suite->FpsCounterText().text, "FPS: 106");
    // Towards frames of 0.03 s: 33.3 a second, rounded up.
    for (int i = 0; i < 300; ++i) Frame(0.03);
    // Each frame closes a tenth of the gap, so after 300 frames about 0.9 to the power of 300 is
    // left of it, far too little to change the rounded number.
    EXPECT_EQ(suite->FpsCounterText().text, "FPS: 34");

    popup.SwitchFpsCounter();
    EXPECT_FALSE(suite->CounterActive());
    EXPECT_FALSE(suite->FpsCounterText().enabled);
    // A long frame with the counter off leaves the last text as it was.
    Frame(0.5);
    EXPECT_EQ(suite->FpsCounterText().text, "FPS: 34");
}

TEST_F(GameplayTestSuiteTest, TheInstanceIsTheLiveSuiteAndNoneWarns) {
    EXPECT_EQ(KorvenitGameplayTestSuite::Instance(), suite);
    EXPECT_FALSE(log->Contains(LogLevel::Warning, "plugin isn't initialized"));
    // The object goes in the next frame, which is why one runs before the instance is read again.
    world.Destroy(suite->Object());
    Frame();
    // Asking for the instance is also what writes the warning checked next.
    EXPECT_EQ(KorvenitGameplayTestSuite::Instance(), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "KorvenitGameplayTestSuite: plugin isn't initialized."));
}

}  // namespace
}  // namespace bw
