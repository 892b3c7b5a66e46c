// The quest and inspection lessons over the real game.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "LessonsGame.h"
#include "data/params/IParam.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/supplies/NecessityInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiTweens.h"
#include "logic/economy/GiftController.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/locations/LocationController.h"
#include "logic/supplies/GarbageController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/CameraController.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/UIScope.h"
#include "ui/shop/BankUI.h"
#include "ui/shop/OffersUIController.h"
#include "ui/shop/OffersValidator.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/Inspection.h"
#include "ui/tutorial/Quest.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/widgets/Tab.h"
#include "ui/widgets/UiSlider.h"

namespace {

using namespace bw;

// A predecessor that is over when the test says so.
class GateLesson final : public Scenario {
public:
    bool open = false;
    std::string ScenarioName() const override { return "gate"; }

protected:
    void Prepare() override {}
    engine::Task<> WaitForStartAsync(engine::CancellationToken) override { co_return; }
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override {
        co_await engine::WaitUntil([this] { return open; }, token);
    }
    void CleanUp() override {}
};

class LessonsQuestTest : public test::LessonsGame {
protected:
    engine::Container& Scope() { return *Find<UIScope>()->GetContainer(); }
    GarbageController& Garbage() { return Scope().Resolve<GarbageController>(); }
    GiftController& Gift() { return Scope().Resolve<GiftController>(); }
    LocationController& Location() { return Scope().Resolve<LocationController>(); }
    BankUI* Bank() { return Scope().TryResolve<BankUI>(); }
    engine::CanvasGroup& QuestsGroup() {
        return *NodeOf(*HudPart("Quests")).GetComponent<engine::CanvasGroup>();
    }
    std::string SpeechText() {
        auto* speech = Find<TutorialSpeechModal>();
        return speech && speech->CurrentSpeech() ? speech->CurrentSpeech()->Text() : std::string();
    }
    // Taps one message of the speech screen on, once it is typed whole and the screen takes taps.
    void TapMessage() {
        ASSERT_TRUE(RunUntil([&] {
            auto* speech = Find<TutorialSpeechModal>();
            auto* modal = speech ? speech->Object().GetComponent<CanvasModal>() : nullptr;
            return modal && modal->IsInteractable() && speech->CurrentSpeech() &&
                   speech->CurrentSpeech()->IsFinished();
        }));
        ASSERT_TRUE(driver->Click("Tap"));
        RunFrames(2);
    }
    // Until a speech screen shows a message other than `previous` (a hidden one may still be there).
    bool WaitSpeechOtherThan(const std::string& previous, int frames = 60 * 120) {
        return RunUntil([&] { return !SpeechText().empty() && SpeechText() != previous; }, frames);
    }
};

}  // namespace

// From the HUD's first frame the quest lesson holds back the bank offer, the gift and garbage, also while
// the lessons before it run and across a switch of location and back; its own run fades the quests panel
// in over a fade that was running, and its clean-up lets everything go and resets the time away.
TEST_F(LessonsQuestTest, TheQuestLessonHoldsTheLocationBackUntilItEnds) {
    Start();
    auto gate = std::make_shared<GateLesson>();
    auto quest = std::dynamic_pointer_cast<Quest>(Shipped("quest"));
    ASSERT_NE(quest, nullptr);
    quest->previousScenario = std::shared_ptr<Scenario>(gate);
    UseLessons({gate, quest});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'gate' is starting") > 0; }));
    RunFrames(5);
    EXPECT_FALSE(Garbage().IsEnabled());
    EXPECT_FALSE(Garbage().IsGrowing());
    EXPECT_FALSE(Gift().IsEnabled());
    ASSERT_NE(Bank(), nullptr);
    EXPECT_FALSE(Bank()->Enabled());
    EXPECT_EQ(NodeOf(*HudPart("Bank")).Rect().localScale, glm::vec2(0, 0));

    // The location is left and shown again while the lesson waits: garbage stays held.
    Location().SetActive(false);
    RunFrames(2);
    Location().SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Garbage().IsShown());
    EXPECT_FALSE(Garbage().IsGrowing());

    // A fade of the panel runs when the lesson comes to it.
    auto* tweens = game->World().Services().Find<engine::TweenManager>();
    ASSERT_NE(tweens, nullptr);
    QuestsGroup().alpha = 0.5f;
    engine::UiTweens::GroupAlpha(*tweens, QuestsGroup(), 0, 20);
    gate->open = true;
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    EXPECT_EQ(Logged("Tutorial Scenario 'quest' is starting"), 1u);
    RunFrames(3);
    EXPECT_GT(QuestsGroup().alpha, 0.5f) << "the running fade-out was stopped";
    RunFrames(30);
    EXPECT_FLOAT_EQ(QuestsGroup().alpha, 1.0f);
    EXPECT_EQ(SpeechText().empty(), false);
    EXPECT_FALSE(Garbage().IsGrowing()) << "held while the lesson runs";
    Location().SetActive(false);
    RunFrames(2);
    Location().SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(Garbage().IsGrowing()) << "still held after a switch and back during the lesson";
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("quest"); }));
    EXPECT_TRUE(Garbage().IsEnabled());
    EXPECT_TRUE(Garbage().IsGrowing());
    EXPECT_TRUE(Gift().IsEnabled());
    EXPECT_TRUE(Bank()->Enabled());
    EXPECT_TRUE(Scope().Resolve<LocationEventsController>().IsSubscribed());
    EXPECT_EQ(NodeOf(*HudPart("Bank")).Rect().localScale, glm::vec2(1, 1));
    EXPECT_FALSE(Location().Absence().Absence().Value().IsAny()) << "the time in the tutorial is no absence";
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// Without a quest on the HUD the lesson shows nothing, is recorded and still lets everything go; released
// while its location is not shown, garbage waits until it is.
TEST_F(LessonsQuestTest, AQuestLessonWithoutAQuestIsRecordedAndReleasesTheLocation) {
    Start();
    auto quest = std::dynamic_pointer_cast<Quest>(Shipped("quest"));
    ASSERT_NE(quest, nullptr);
    auto gate = std::make_shared<GateLesson>();
    quest->previousScenario = std::shared_ptr<Scenario>(gate);
    quest->hudQuestPath = "Quests/NoSuchQuest";
    UseLessons({gate, quest});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'gate' is starting") > 0; }));
    RunFrames(3);
    Location().SetActive(false);
    gate->open = true;
    ASSERT_TRUE(RunUntil([&] { return IsFinished("quest"); }));
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    EXPECT_TRUE(Garbage().IsEnabled());
    EXPECT_FALSE(Garbage().IsGrowing()) << "not in a location that is not shown";
    EXPECT_TRUE(Gift().IsEnabled());
    Location().SetActive(true);
    EXPECT_TRUE(Garbage().IsGrowing());
}

// The inspection lesson in a clinic where nobody died: it adds a patient just below every fatal threshold,
// follows the hearse, moves the needs' sliders per tap while the game stands still, reports "-1", and
// leads through the tapped patient's summary; offers and events come back at its end.
TEST_F(LessonsQuestTest, TheInspectionLessonTeachesTheNeedsOverAnAddedDeadPatient) {
    Start();
    auto inspection = std::dynamic_pointer_cast<Inspection>(Shipped("inspection"));
    ASSERT_NE(inspection, nullptr);
    inspection->previousScenario = {};
    UseLessons({inspection});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'inspection' waiting for start") > 0; }));
    RunFrames(5);
    auto* removal = Find<FatalUnitsRemovalView>();
    ASSERT_NE(removal, nullptr);
    EXPECT_TRUE(removal->Enabled()) << "on while the lesson waits for it";
    auto& units = Scope().Resolve<UnitsController>();
    const size_t before = units.All().size();
    removal->Arrive();
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    EXPECT_EQ(Find<HUDModal>(), nullptr) << "the stacked screens make way";
    ASSERT_EQ(units.All().size(), before + 1);
    UnitController* dead = units.All().back();
    auto& necessities = Scope().Resolve<NecessitiesController>();
    int needs = 0;
    for (const auto& [param, value] : dead->AllParams()) {
        std::shared_ptr<NecessityInfo> necessity;
        if (!necessities.Info().TryGet(Location().Id(), param, necessity)) continue;
        ++needs;
        EXPECT_NEAR(value->Value(), necessity->ThresholdFatal() - Inspection::BelowFatal, 1e-9);
    }
    EXPECT_EQ(needs, 3);
    EXPECT_EQ(inspection->FatalsCount(), 1);
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    EXPECT_FALSE(Scope().Resolve<LocationEventsController>().IsSubscribed());
    const std::string opening = SpeechText();
    TapMessage();

    // The arrival, then the needs.
    ASSERT_TRUE(RunUntil([&] { return Find<CutsceneModal>() != nullptr; }));
    ASSERT_TRUE(WaitSpeechOtherThan(opening));
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    TapMessage();
    TapMessage();
    ASSERT_TRUE(RunUntil([&] { return Find<UiSlider>() != nullptr; }, 30));
    const auto sliders = game->World().FindComponents<UiSlider>(false);
    ASSERT_EQ(sliders.size(), 3u);
    RunFrames(90);
    for (UiSlider* slider : sliders) EXPECT_NEAR(slider->Get()->Value(), 1.0f, 1e-4);
    TapMessage();
    RunFrames(90);
    for (UiSlider* slider : sliders) EXPECT_NEAR(slider->Get()->Value(), 0.325f, 1e-3);
    TapMessage();
    RunFrames(90);
    for (UiSlider* slider : sliders) EXPECT_NEAR(slider->Get()->Value(), 0.125f, 1e-3);
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    const std::string ranges = SpeechText();
    TapMessage();

    // The carriers: the camera follows the last one; when it is gone, the new last one.
    auto* camera = Find<CameraController>();
    ASSERT_NE(camera, nullptr);
    const auto followsLast = [&] {
        const auto& removers = removal->Removers();
        return Find<CutsceneModal>() && removers.size() == 2 && removers.back() &&
               camera->HasTarget(removers.back()->Object());
    };
    ASSERT_TRUE(RunUntil(followsLast, 60 * 60));
    EXPECT_TRUE(camera->IsFollow());
    engine::NavMeshAgent* first = removal->Removers().front().Get();
    game->World().Destroy(removal->Removers().back()->Object());
    RunFrames(2);
    EXPECT_TRUE(camera->HasTarget(first->Object()));

    // The loss.
    ASSERT_TRUE(WaitSpeechOtherThan(ranges, 60 * 600));
    EXPECT_NE(SpeechText().find("<#f66><sprite tint=1 name=guests>-1</color>"), std::string::npos)
        << SpeechText();
    EXPECT_NEAR(TimeScale(), 0.1, 1e-9);
    const std::string loss = SpeechText();
    TapMessage();
    ASSERT_TRUE(WaitSpeechOtherThan(loss));
    TapMessage();

    // The patient, its summary, the way out.
    ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
    EXPECT_NE(Find<HUDModal>(), nullptr) << "the HUD is back";
    RunFrames(2);
    ASSERT_TRUE(driver->Click("Area"));
    ASSERT_TRUE(RunUntil([&] { return Find<UnitSummaryModal>() != nullptr; }));
    // The shipped summary has no tabs: one is added before the lesson looks for them.
    auto* summary = Find<UnitSummaryModal>();
    engine::SceneObject& tabObject = game->World().CreateObject("LessonTab", &summary->Object());
    engine::RectTransform& rect = tabObject.AddComponent<engine::UiElement>().Node().Rect();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {120, 48};
    NodeOf(tabObject).AddComponent<engine::Image>();
    engine::Toggle& toggle = NodeOf(tabObject).AddComponent<engine::Toggle>();
    tabObject.AddComponent<Tab>();
    RunFrames(6);
    auto* frame = summary->Object().GetComponent<CanvasModal>();
    EXPECT_FALSE(frame->IsHideable());
    EXPECT_FALSE(summary->SwitchUI()->ActiveSelf());
    ASSERT_TRUE(driver->Click("CloseButton"));
    window->Script()->KeyDown(engine::Key::Escape).NextFrame();
    RunFrames(30);
    ASSERT_NE(Find<UnitSummaryModal>(), nullptr) << "locked until the tab changes";
    toggle.SetIsOn(true);
    RunFrames(2);
    EXPECT_TRUE(frame->IsHideable());
    window->Script()->KeyDown(engine::Key::Escape).NextFrame();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("inspection"); }));
    EXPECT_EQ(Find<UnitSummaryModal>(), nullptr);
    EXPECT_TRUE(Scope().Resolve<LocationEventsController>().IsSubscribed());
    EXPECT_TRUE(Scope().Resolve<OffersValidator>().IsSubscribed());
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// Three patients died: the loss is "-3". Cancelled at that speech, the lesson still gives back the stacked
// screens, the automatic offers, the location events and the time scale.
TEST_F(LessonsQuestTest, ThreeDeadAreReportedAndACancelledInspectionGivesTheLocationBack) {
    Start();
    auto inspection = std::dynamic_pointer_cast<Inspection>(Shipped("inspection"));
    ASSERT_NE(inspection, nullptr);
    inspection->previousScenario = {};
    UseLessons({inspection});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'inspection' waiting for start") > 0; }));
    auto& units = Scope().Resolve<UnitsController>();
    auto& necessities = Scope().Resolve<NecessitiesController>();
    auto* bodies = Find<UnitsView>();
    ASSERT_NE(bodies, nullptr);
    const engine::Subscription spawning =
        bodies->OnUnitViewAdded.Subscribe([](UnitView& view) { view.SpawnHome(); });
    for (int i = 0; i < 3; ++i) {
        UnitController* patient = units.Add(inspection->forcedSpawnedUnit, true);
        ASSERT_NE(patient, nullptr);
        for (const auto& [param, value] : patient->AllParams()) {
            std::shared_ptr<NecessityInfo> necessity;
            if (!necessities.Info().TryGet(Location().Id(), param, necessity)) continue;
            value->SetValue(necessity->ThresholdFatal() - 0.01);
            break;
        }
    }
    RunFrames(3);
    ASSERT_EQ(necessities.FatalUnits().size(), 3u);
    Find<FatalUnitsRemovalView>()->Arrive();
    ASSERT_TRUE(RunUntil([&] { return !SpeechText().empty(); }));
    for (int speech = 0; speech < 6; ++speech) {
        const std::string before = SpeechText();
        TapMessage();
        ASSERT_TRUE(WaitSpeechOtherThan(before, 60 * 1200)) << "after speech " << speech;
    }
    EXPECT_NE(SpeechText().find("<#f66><sprite tint=1 name=guests>-3</color>"), std::string::npos)
        << SpeechText();
    EXPECT_EQ(inspection->FatalsCount(), 3);
    EXPECT_FALSE(Scope().Resolve<OffersValidator>().IsSubscribed());
    EXPECT_FALSE(Scope().Resolve<LocationEventsController>().IsSubscribed());

    inspection->ScenarioCancel();
    ASSERT_TRUE(RunUntil([&] { return !inspection->IsRunning(); }));
    RunFrames(30);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    EXPECT_NE(Find<HUDModal>(), nullptr) << "the stacked screens are back";
    EXPECT_TRUE(Scope().Resolve<OffersValidator>().IsSubscribed());
    EXPECT_TRUE(Scope().Resolve<LocationEventsController>().IsSubscribed());
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_FALSE(IsFinished("inspection"));
}

// A lesson that still waits for its predecessor keeps the hearse away.
TEST_F(LessonsQuestTest, NoHearseWhileTheInspectionWaitsForItsPredecessor) {
    Start();
    auto inspection = std::dynamic_pointer_cast<Inspection>(Shipped("inspection"));
    ASSERT_NE(inspection, nullptr);
    auto gate = std::make_shared<GateLesson>();
    inspection->previousScenario = std::shared_ptr<Scenario>(gate);
    UseLessons({gate, inspection});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'gate' is starting") > 0; }));
    RunFrames(3);
    auto* removal = Find<FatalUnitsRemovalView>();
    ASSERT_NE(removal, nullptr);
    EXPECT_FALSE(removal->Enabled());
    EXPECT_EQ(removal->NextArriveTime(), engine::DateTime::MaxValue());
    gate->open = true;
    ASSERT_TRUE(RunUntil([&] { return removal->Enabled(); }));
    EXPECT_NE(removal->NextArriveTime(), engine::DateTime::MaxValue());
}
