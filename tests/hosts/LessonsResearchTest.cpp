// The research lesson over the real game: the sanatorium, owned and shown, has the research bureau; once
// it is owned, with a doctor at hand and nothing over the HUD, the lesson leads through the bureau's,
// the research and the talents screens to a free talent.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LessonsGame.h"
#include "data/locations/LocationIds.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleIds.h"
#include "data/research/ResearchGroup.h"
#include "data/research/ResearchId.h"
#include "data/units/UnitIds.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/ModuleController.h"
#include "logic/research/ResearchesController.h"
#include "logic/startup/RemoteBalanceScope.h"
#include "logic/units/UnitsController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/clinic/EngineeringBureau.h"
#include "ui/clinic/ResearchGroupCard.h"
#include "ui/clinic/ResearchModal.h"
#include "ui/clinic/TalentsResearchModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/UIScope.h"
#include "ui/settings/SettingsModal.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/Research.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace {

using namespace bw;

// These tests drive the research lesson as a player would, by taps on real nodes, and judge it by
// what is on screen, by the time scale, by the log and by the talent's level. StartInSanatorium()
// comes first in a test: it fills lesson and bureau, which the other helpers and the test bodies
// read, and leaves the bureau unowned. Own() is then the trigger the lesson waits for, so whatever
// has to be in place before the lesson runs is set up between the two. From there the tests
// alternate between waiting for a screen, speech or pointer with RunUntil and tapping it, since
// the lesson moves on over frames.
class LessonsResearchTest : public test::LessonsGame {
protected:
    // The shipped lesson alone, its predecessor waived, launched in the sanatorium with a doctor; the
    // bureau not owned yet.
    void StartInSanatorium() {
        Start();
        lesson = std::dynamic_pointer_cast<Research>(Shipped("research"));
        ASSERT_NE(lesson, nullptr);
        lesson->previousScenario = {};
        UseLessons({lesson});
        ASSERT_TRUE(RunUntil([&] { return Find<HUDModal>() != nullptr; }));
        RunFrames(5);
        // One waiting line per launch in a clinic: 1 here in the first clinic, 2 after the move to
        // the sanatorium. The second line shows that the lesson was taken up again there and has
        // not been dropped.
        EXPECT_EQ(Logged("Tutorial Scenario 'research' waiting for start"), 1u);

        const LocationId* sanatorium = nullptr;
        ASSERT_TRUE(LocationIds::TryGet("HillsideSanatorium", sanatorium));
        auto& locations = Find<RemoteBalanceScope>()->GetContainer()->Resolve<LocationsController>();
        // Owned first, then entered, so that the switch is made to a location the player already
        // has.
        locations.Own(sanatorium);
        ASSERT_TRUE(locations.TrySetLocation(sanatorium));
        // The location's id is compared because a view of the clinic being left would satisfy a
        // plain null check. The HUD has to be there as well, as the tests go on to use the UI's
        // container.
        ASSERT_TRUE(RunUntil([&] {
            auto* view = Find<LocationView>();
            return view && view->Location() && view->Location()->Id() == sanatorium && Find<HUDModal>();
        }));
        RunFrames(5);
        EXPECT_EQ(Logged("Tutorial Scenario 'research' waiting for start"), 2u)
            << "a clinic without a bureau leaves the lesson for the next";
        const ModuleId* bureauId = nullptr;
        ASSERT_TRUE(ModuleIds::TryGet("ResearchBureau", bureauId));
        // Looked up after the switch, since the module views are asked of the current
        // LocationView. The bureau has a view here although it is not owned yet.
        ASSERT_TRUE(Find<LocationView>()->TryGet(ModuleDescriptor(bureauId, 0), bureau));
        const UnitId* doctor = nullptr;
        ASSERT_TRUE(UnitIds::TryGet("Doctor", doctor));
        ASSERT_NE(Ui().Resolve<UnitsController>().Add(doctor, true), nullptr);
    }
    // Finds the scope anew at each call, so no container is kept across a change of location. A
    // UIScope must exist, as the result is dereferenced unchecked.
    engine::Container& Ui() { return *Find<UIScope>()->GetContainer(); }
    bool Started() { return Logged("Tutorial Scenario 'research' is starting") > 0; }
    // Ownership follows from the module's level, so raising it to 1 buys the bureau. An owned
    // bureau is left alone, because setting 1 would reset a higher level.
    void Own() {
        if (!bureau->IsOwned()) bureau->Module()->Level().SetValue(1);
    }
    // The result of TryGetLevel is ignored on purpose: level starts at 0, so a talent without a
    // recorded level reads as 0, not yet researched.
    int32_t FreeLevel() {
        int32_t level = 0;
        Ui().Resolve<ResearchesController>().TryGetLevel(lesson->freeTalent, level);
        return level;
    }
    // Takes null as not usable, so callers can pass a lookup's result directly. Both the enabled
    // state and the interactable flag must be set.
    static bool IsUsable(engine::Button* control) {
        return control && control->IsEnabled() && control->interactable;
    }
    // Gives the first pointer found under the object, or null when there is none, which is how the
    // tests tell where the lesson is pointing.
    static Finger* FingerOn(engine::SceneObject& object) {
        auto fingers = object.GetComponentsInChildren<Finger>(false);
        return fingers.empty() ? nullptr : fingers.front();
    }

    // The lesson's way up to the talents tree, its steps taken as a player would.
    void ToTheTree() {
        // A failed ASSERT in here returns from this helper only, so the caller has to check
        // HasFatalFailure() before it uses the tree.
        ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }, 600));
        TapThroughSpeech();
        ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
        RunFrames(3);
        ASSERT_TRUE(driver->Click("Area"));
        ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
        TapThroughSpeech();
        ASSERT_TRUE(RunUntil([&] { return Find<EngineeringBureau>() != nullptr; }));
        RunFrames(5);
        TapNode(NodeOf(Find<EngineeringBureau>()->ResearchButton()->Object()));
        ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
        TapThroughSpeech();
        RunFrames(3);
        // Needs a card for the lesson's group, so a test that clears talentsGroup cannot come this
        // way.
        TapNode(
            NodeOf(Find<ResearchModal>()->GroupCards().at(lesson->talentsGroup)->ResearchButton()->Object()));
        ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
        TapThroughSpeech();
        ASSERT_NE(Find<TalentsResearchModal>(), nullptr);
    }

    // Shared with the running game: a field changed through this pointer after UseLessons changes
    // the lesson that is being played.
    std::shared_ptr<Research> lesson;
    // Not owned; it belongs to the sanatorium's view and is null until StartInSanatorium() has
    // found it.
    ModuleView* bureau = nullptr;
};

}  // namespace

// A screen over the HUD holds the lesson back; once it is gone, the lesson points at the bureau, takes only
// the tap area's tap, leaves only the research button usable on the bureau's screen, leads through the
// research screen and the talents tree to the free talent, researched at once, and out again.
TEST_F(LessonsResearchTest, TheLessonLeadsFromTheBureauToAFreeTalent) {
    StartInSanatorium();
    auto& modals = Ui().Resolve<ModalsController<CanvasModal>>();
    // Shown before Own(), so that the HUD is already covered at the moment the last other
    // condition is met. The other way round the lesson could start in between.
    auto* settings = modals.Show<SettingsModal>();
    ASSERT_NE(settings, nullptr);
    Own();
    // There is no event to wait for when nothing should happen, so the lesson simply gets 120
    // frames in which it could have started.
    RunFrames(120);
    EXPECT_FALSE(Started()) << "the HUD is covered";
    settings->Object().GetComponent<CanvasModal>()->Hide();
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }, 600));
    EXPECT_TRUE(Started());
    // The starting value for the later wait for level 1, which would prove nothing if the talent
    // were already researched.
    EXPECT_EQ(FreeLevel(), 0);
    TapThroughSpeech();

    ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
    RunFrames(3);
    // A quarter of the normal speed while the area is up: one second of game time takes four real
    // ones.
    EXPECT_NEAR(TimeScale(), 0.25, 1e-9);
    for (int i = 0; i < 3; ++i) {
        driver->Tap({5, 5});
        RunFrames(3);
    }
    EXPECT_NE(Find<AreaModal>(), nullptr) << "taps beside the area do not go on";
    ASSERT_TRUE(driver->Click("Area"));
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    TapThroughSpeech();

    ASSERT_TRUE(RunUntil([&] { return Find<EngineeringBureau>() != nullptr; }));
    RunFrames(5);
    auto* screen = Find<EngineeringBureau>();
    EXPECT_FALSE(screen->Object().GetComponent<CanvasModal>()->IsHideable());
    ButtonPlus* research = screen->ResearchButton()->Get();
    int usable = 0;
    // Counting and comparing work together: a close button left live would make the count 2 and
    // also fail the comparison, naming its object. A count of 0 would mean that the research
    // button itself is locked. Elements without a node yield null and are skipped.
    for (engine::UiElement* element : screen->Object().GetComponentsInChildren<engine::UiElement>(false)) {
        auto* control = element->HasNode() ? element->Node().GetComponent<engine::Button>() : nullptr;
        if (IsUsable(control)) {
            ++usable;
            EXPECT_EQ(control, research) << element->Object().Name();
        }
    }
    EXPECT_EQ(usable, 1);
    EXPECT_NE(FingerOn(screen->ResearchButton()->Object()), nullptr);
    TapNode(NodeOf(screen->ResearchButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<ResearchModal>() != nullptr; }));
    RunFrames(3);
    // Kept to watch the same screen being unlocked later; it must not be used once the research
    // screen has closed.
    CanvasModal& researchFrame = *Find<ResearchModal>()->Object().GetComponent<CanvasModal>();
    EXPECT_FALSE(researchFrame.IsHideable());

    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    TapThroughSpeech();
    ResearchGroupCard* talents = Find<ResearchModal>()->GroupCards().at(lesson->talentsGroup);
    ASSERT_NE(talents, nullptr);
    RunFrames(3);
    TapNode(NodeOf(talents->ResearchButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<TalentsResearchModal>() != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    TapThroughSpeech();

    auto* tree = Find<TalentsResearchModal>();
    ASSERT_NE(tree, nullptr);
    UiTradeButton* buy = tree->tradeButtons.at(0).Get();
    // The pointer on the buy button marks that this step has begun, so the close button is checked
    // only after it.
    ASSERT_TRUE(RunUntil([&] { return FingerOn(buy->Object()) != nullptr; }));
    EXPECT_FALSE(IsUsable(tree->CloseButton()->Get())) << "the tree stays open until the talent is bought";
    TapNode(NodeOf(buy->Object()));
    ASSERT_TRUE(RunUntil([&] { return FreeLevel() == 1; }, 600));
    ASSERT_TRUE(RunUntil([&] { return FingerOn(tree->CloseButton()->Object()) != nullptr; }));
    TapNode(NodeOf(tree->CloseButton()->Object()));
    // Both conditions are needed: the tree has to be gone and the research screen released before
    // a tap on its close button can count.
    ASSERT_TRUE(
        RunUntil([&] { return Find<TalentsResearchModal>() == nullptr && researchFrame.IsHideable(); }));
    TapNode(NodeOf(Find<ResearchModal>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<ResearchModal>() == nullptr; }));
    // The bureau's screen is looked up again on each pass, and null is allowed for, instead of
    // relying on the earlier pointer.
    ASSERT_TRUE(RunUntil([&] {
        auto* open = Find<EngineeringBureau>();
        return open && IsUsable(open->CloseButton()->Get());
    }));
    TapNode(NodeOf(Find<EngineeringBureau>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return IsFinished("research"); }, 600));
    RunFrames(5);
    EXPECT_EQ(FreeLevel(), 1);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    // A HUD part still scaled by the lesson would differ from 1 by 1 here.
    EXPECT_EQ(NodeOf(*HudPart("Research")).Rect().localScale, glm::vec2(1, 1));
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// A free talent researched before: the tree shows no pointer on the buy button and nothing is forced; the
// lesson goes on to the close buttons and is recorded, the talent still at its level.
TEST_F(LessonsResearchTest, AFreeTalentResearchedBeforeIsNeitherPointedAtNorForced) {
    StartInSanatorium();
    auto& researches = Ui().Resolve<ResearchesController>();
    ResearchesController::Record record;
    ASSERT_TRUE(researches.TryGetResearchInfo(lesson->freeTalent, record));
    // Started and then forced to its end while the bureau is not owned, so the level is already 1
    // before the lesson can begin.
    researches.Start(record, engine::TimeSpan::FromSeconds(1));
    researches.Force(lesson->freeTalent);
    ASSERT_TRUE(RunUntil([&] { return FreeLevel() == 1; }, 600));
    Own();
    ToTheTree();
    if (HasFatalFailure()) return;

    auto* tree = Find<TalentsResearchModal>();
    ASSERT_TRUE(RunUntil([&] { return FingerOn(tree->CloseButton()->Object()) != nullptr; }));
    // Checked once the close button has its pointer, when the buying step is already behind.
    EXPECT_EQ(FingerOn(tree->tradeButtons.at(0)->Object()), nullptr);
    // The research forced above has finished, so an entry here could only have come later, during
    // the lesson.
    EXPECT_TRUE(researches.ActiveResearches().empty()) << "nothing started or forced";
    TapNode(NodeOf(tree->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<TalentsResearchModal>() == nullptr; }));
    RunFrames(10);
    TapNode(NodeOf(Find<ResearchModal>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<ResearchModal>() == nullptr; }));
    ASSERT_TRUE(RunUntil([&] {
        auto* open = Find<EngineeringBureau>();
        return open && IsUsable(open->CloseButton()->Get());
    }));
    TapNode(NodeOf(Find<EngineeringBureau>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return IsFinished("research"); }, 600));
    EXPECT_EQ(FreeLevel(), 1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// No card of the lesson's group on the research screen: the run ends there and is recorded, and the
// research and the bureau's screens close again as usual.
TEST_F(LessonsResearchTest, WithoutItsCardTheLessonEndsAtTheResearchScreenAndLeavesItClosable) {
    StartInSanatorium();
    // Cleared before Own(), so the lesson already runs without a group when it reaches the
    // research screen.
    lesson->talentsGroup = nullptr;
    // The sanatorium has run a while when the bureau is bought, as in play.
    RunFrames(120);
    Own();
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }, 600));
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
    RunFrames(3);
    ASSERT_TRUE(driver->Click("Area"));
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return Find<EngineeringBureau>() != nullptr; }));
    RunFrames(5);
    TapNode(NodeOf(Find<EngineeringBureau>()->ResearchButton()->Object()));
    // No speech is tapped away after the research button: the lesson has to finish by itself at
    // this point.
    ASSERT_TRUE(RunUntil([&] { return IsFinished("research"); }, 600));
    ASSERT_NE(Find<ResearchModal>(), nullptr);
    // While the lesson is leading through this screen it cannot be hidden, so this shows that the
    // early end releases it too.
    EXPECT_TRUE(Find<ResearchModal>()->Object().GetComponent<CanvasModal>()->IsHideable());
    TapNode(NodeOf(Find<ResearchModal>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<ResearchModal>() == nullptr; }));
    ASSERT_TRUE(RunUntil([&] {
        auto* open = Find<EngineeringBureau>();
        return open && IsUsable(open->CloseButton()->Get());
    }));
    EXPECT_TRUE(Find<EngineeringBureau>()->Object().GetComponent<CanvasModal>()->IsHideable());
    TapNode(NodeOf(Find<EngineeringBureau>()->CloseButton()->Object()));
    EXPECT_TRUE(RunUntil([&] { return Find<EngineeringBureau>() == nullptr; }));
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}
