// The tutorial's frame and its build and upgrade lessons over the real game.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LessonsGame.h"
#include "Options.h"
#include "TestPaths.h"
#include "core/trade/MoneyFree.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "data/TutorialSlot.h"
#include "data/modules/ModuleIds.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/io/Resources.h"
#include "engine/log/ScopedCapture.h"
#include "engine/loop/Time.h"
#include "engine/net/LocalServicesProcess.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "logic/modules/RootModuleController.h"
#include "logic/tutorial/TutorialController.h"
#include "scene/ModuleView.h"
#include "support/TempFolder.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/UIScope.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Build.h"
#include "ui/tutorial/Scenarios.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/tutorial/Upgrade.h"
#include "ui/widgets/UiTradeButton.h"

namespace {

using namespace bw;

// A lesson whose steps a test writes, with the frame's shared steps open to it.
class ProbeLesson final : public Scenario {
public:
    using Steps = engine::Task<> (*)(ProbeLesson&, engine::CancellationToken);

    Steps steps = nullptr;
    int prepared = 0;
    int cleanedUp = 0;

    std::string ScenarioName() const override { return "probe"; }

    using Scenario::Disable;
    using Scenario::Hide;
    using Scenario::isScenarioStepComplete;
    using Scenario::Show;
    using Scenario::Skip;
    using Scenario::Speeches;
    CanvasModal* HudScreen() const { return Hud(); }
    void ForceFinish() { FinishForced(); }

protected:
    void Prepare() override { ++prepared; }
    engine::Task<> WaitForStartAsync(engine::CancellationToken) override { co_return; }
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override {
        if (steps) co_await steps(*this, token);
    }
    void CleanUp() override { ++cleanedUp; }
};

class LessonsTest : public test::LessonsGame {};

}  // namespace

// Headless as the command line runs it, the game launches no lesson: the UI logs it once, records
// nothing and never stops the clock, so that a run bounded by game seconds ends.
TEST_F(LessonsTest, AHeadlessRunLaunchesNoLesson) {
    Start(std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return Find<HUDModal>() != nullptr; }));
    RunFrames(600);
    EXPECT_EQ(Logged("The tutorial's lessons are off"), 1u);
    EXPECT_EQ(Logged("Tutorial Scenario"), 0u);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_FALSE(IsFinished("build"));
}

// A fresh clinic: the build lesson builds the first free ward for nothing, then the upgrade lesson buys
// the kitchen's fryer for nothing; both are recorded, and the HUD is back as it was.
TEST_F(LessonsTest, TheBuildAndUpgradeLessonsLeadThePlayerThroughTheirScreens) {
    Start();
    // The two lessons alone, the build first.
    auto buildLesson = Shipped("build");
    ASSERT_NE(buildLesson, nullptr);
    buildLesson->previousScenario.Reset();
    UseLessons({buildLesson, Shipped("upgrade")});
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    EXPECT_EQ(Logged("Tutorial Scenario 'build' waiting for start"), 1u);
    EXPECT_EQ(Logged("Tutorial Scenario 'upgrade' waiting for start"), 1u);
    EXPECT_EQ(Logged("Tutorial Scenario 'upgrade' is starting"), 0u);
    EXPECT_NEAR(TimeScale(), 0.1, 1e-9);
    auto* settings = HudPart("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(NodeOf(*settings).GetComponent<engine::Selectable>()->interactable);
    // The first message types after a second, in real time.
    auto* speech = Find<TutorialSpeechModal>();
    ASSERT_NE(speech, nullptr);
    RunFrames(30);
    EXPECT_EQ(driver->ReadText("Message"), "");
    RunFrames(45);
    const std::string partly = driver->ReadText("Message");
    EXPECT_FALSE(partly.empty());
    EXPECT_LT(partly.size(), speech->CurrentSpeech()->Text().size());
    // A tap while it types shows it whole and does not go on; the next goes on.
    ASSERT_TRUE(driver->Click("Tap"));
    RunFrames(1);
    EXPECT_TRUE(speech->CurrentSpeech()->IsFinished());
    EXPECT_NE(Find<TutorialSpeechModal>(), nullptr);
    TapThroughSpeech();
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);

    ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
    auto* area = Find<AreaModal>();
    RunFrames(2);
    const engine::RectTransform& opening = area->area->Node().Rect();
    EXPECT_NEAR(opening.anchorMin.x, 0, 1e-6);
    EXPECT_NEAR(opening.anchorMin.y, 0.309017, 1e-6);
    EXPECT_NEAR(opening.anchorMax.x, 1, 1e-6);
    EXPECT_NEAR(opening.anchorMax.y, 0.690983, 1e-6);
    // A tap outside the band is held back.
    driver->Tap({20, 20});
    RunFrames(2);
    EXPECT_EQ(area->TapCount(), 0);
    ASSERT_TRUE(driver->Click("Area"));
    ASSERT_TRUE(RunUntil([&] { return Find<ModuleConstructionModal>() != nullptr; }));
    RunFrames(2);

    auto* construction = Find<ModuleConstructionModal>();
    ModuleView* ward = construction->RoomView();
    ASSERT_NE(ward, nullptr);
    EXPECT_EQ(ward->Id()->Name(), "Room");
    // The first unbuilt ward (the clinic owns its first).
    EXPECT_EQ(ward->Module()->Descriptor().Index(), 1);
    auto* frame = construction->Object().GetComponent<CanvasModal>();
    EXPECT_FALSE(frame->IsHideable());
    TradeButton* build = construction->BuildButton();
    EXPECT_EQ(build->Money()->Currency(), MoneyFree::CurrencyName);
    // The screen's own price comes back free within a frame.
    build->SetMoney(std::make_unique<MoneyHard>(5));
    RunFrames(2);
    EXPECT_EQ(build->Money()->Currency(), MoneyFree::CurrencyName);
    ASSERT_TRUE(driver->Click("BuildButton"));
    RunFrames(3);
    EXPECT_TRUE(frame->IsHideable());
    ASSERT_TRUE(driver->Click("CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return Find<ModuleConstructionModal>() == nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("build"); }));
    EXPECT_EQ(Logged("Tutorial Scenario 'build' is finished"), 1u);
    EXPECT_TRUE(NodeOf(*settings).GetComponent<engine::Selectable>()->interactable);

    // The upgrade lesson had the HUD off since its preparation; it starts now.
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    EXPECT_EQ(Logged("Tutorial Scenario 'upgrade' is starting"), 1u);
    EXPECT_EQ(Find<HUDModal>(), nullptr) << "the upgrade lesson keeps the HUD off";
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
    ASSERT_TRUE(driver->Click("Area"));
    ASSERT_TRUE(RunUntil([&] { return Find<ModuleUpgradeModal>() != nullptr; }));
    RunFrames(3);
    auto* upgrade = Find<ModuleUpgradeModal>();
    ModuleToggle* fryer = nullptr;
    for (ModuleToggle* toggle : upgrade->SubmoduleToggles())
        if (toggle->GetModuleView() && toggle->GetModuleView()->Id()->Name() == "KitchenFryer")
            fryer = toggle;
    ASSERT_NE(fryer, nullptr);
    ModuleController* fryerModule = fryer->GetModuleView()->Module();
    ASSERT_EQ(fryerModule->Level().Value(), 0);
    TapNode(NodeOf(fryer->Object()));
    RunFrames(3);
    EXPECT_EQ(upgrade->SubmoduleUpgradeButton()->Money()->Currency(), MoneyFree::CurrencyName);
    // A fresh clinic cannot afford the fryer yet (the lessons before this one, the registration's and the
    // hire's, leave it richer); the upgrade itself costs it nothing.
    IParam& money = Money();
    money.SetValue(100000);
    TapNode(NodeOf(upgrade->submoduleUpgradeButton->Object()));
    RunFrames(2);
    ASSERT_TRUE(fryerModule->IsUpgrading() || fryerModule->LevelValue() != 0);
    EXPECT_DOUBLE_EQ(money.Value(), 100000.0) << "the fryer's upgrade is free";
    // The lesson waits while the fryer's timed upgrade runs: finished now, as crystals would.
    RunFrames(30);
    EXPECT_NE(Find<ModuleUpgradeModal>(), nullptr);
    EXPECT_FALSE(Find<ModuleUpgradeModal>()->Object().GetComponent<CanvasModal>()->IsHideable());
    fryerModule->FinishUpgrade();
    ASSERT_TRUE(RunUntil([&] { return fryerModule->Level().Value() != 0; }, 120));
    RunFrames(3);
    ASSERT_TRUE(driver->Click("CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return Find<ModuleUpgradeModal>() == nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("upgrade"); }));
    RunFrames(5);
    EXPECT_NE(Find<HUDModal>(), nullptr) << "the HUD is shown again";
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// The frame's shared steps and its failure: hiding remembers only what it scaled down, a speech of no
// message still shows its title and waits, and a lesson that throws is logged, cleaned up and not
// recorded.
TEST_F(LessonsTest, AFailedLessonIsLoggedRestoredAndNotRecorded) {
    Start();
    auto probe = std::make_shared<ProbeLesson>();
    probe->steps = [](ProbeLesson& lesson, engine::CancellationToken token) -> engine::Task<> {
        CanvasModal* hud = lesson.HudScreen();
        engine::SceneObject& root = hud->SceneObject();
        NodeOf(*root.Find("Crystals")).Rect().localScale = {0.01f, 0.01f};
        NodeOf(*root.Find("Shop")).Rect().localScale = {2, 2};
        lesson.Hide(root.Find("Crystals"));
        lesson.Hide(root.Find("Shop"));
        lesson.Hide(root.Find("Settings"));
        lesson.Show(root.Find("Settings"));
        lesson.Show(root.Find("Messages"));
        lesson.Disable(root.Find("Settings"));
        co_await lesson.Speeches(1, 0, token);
        throw std::runtime_error("the probe fails");
    };
    UseLessons({probe});
    ASSERT_TRUE(RunUntil([&] { return probe->cleanedUp > 0; }));
    EXPECT_EQ(probe->prepared, 1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing tutorial scenario 'probe'."),
              1u);
    EXPECT_EQ(log->Count(engine::LogLevel::Exception, "the probe fails"), 1u);
    EXPECT_EQ(Logged("Tutorial Scenario 'probe' is finished"), 0u);
    EXPECT_FALSE(IsFinished("probe"));
    EXPECT_EQ(NodeOf(*HudPart("Crystals")).Rect().localScale, glm::vec2(0.01f, 0.01f));
    EXPECT_EQ(NodeOf(*HudPart("Shop")).Rect().localScale, glm::vec2(1, 1));
    EXPECT_EQ(NodeOf(*HudPart("Settings")).Rect().localScale, glm::vec2(1, 1));
    EXPECT_TRUE(NodeOf(*HudPart("Settings")).GetComponent<engine::Selectable>()->interactable);
    EXPECT_NE(Find<HUDModal>(), nullptr);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    // The speech showed its title alone.
    EXPECT_EQ(Logged("Tutorial Scenario 'probe' is starting"), 1u);
}

// A skipped step runs fast until the lesson is forced to its end: the scale comes back to 1, the frame
// cleans up and the lesson is not recorded.
TEST_F(LessonsTest, AForcedFinishEndsTheFastForwardAndRecordsNothing) {
    Start();
    auto probe = std::make_shared<ProbeLesson>();
    probe->steps = [](ProbeLesson& lesson, engine::CancellationToken token) -> engine::Task<> {
        lesson.Skip();
        co_await engine::Frames(30, token);
        lesson.ForceFinish();
        co_await engine::WaitUntil([] { return false; }, token);
    };
    UseLessons({probe});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'probe' is starting") > 0; }));
    RunFrames(5);
    EXPECT_DOUBLE_EQ(TimeScale(), 25.0);
    ASSERT_TRUE(RunUntil([&] { return probe->cleanedUp > 0; }));
    RunFrames(10);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_EQ(probe->SkipsCount(), 1);
    EXPECT_FALSE(IsFinished("probe"));
    EXPECT_EQ(Logged("Tutorial Scenario 'probe' is finished"), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

// With no unbuilt ward it may choose, the build lesson ends at once and is recorded.
TEST_F(LessonsTest, ABuildLessonWithoutARoomToBuildIsRecordedAtOnce) {
    Start();
    auto build = std::dynamic_pointer_cast<Build>(Shipped("build"));
    ASSERT_NE(build, nullptr);
    build->roomModuleIndex = 0;
    build->previousScenario.Reset();
    UseLessons({build});
    ASSERT_TRUE(RunUntil([&] { return IsFinished("build"); }));
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    EXPECT_EQ(Logged("Tutorial Scenario 'build' is finished"), 1u);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
}
