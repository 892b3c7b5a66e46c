// The profile lesson over the real game: from a patient of the first clinic, through its summary, to the
// profiles screen, in both of the game's modes ("location_open_type").

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LessonsGame.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfileInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/UiElement.h"
#include "framework/localization/Localizator.h"
#include "logic/locations/LocationController.h"
#include "logic/profiles/ProfileController.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/profiles/ProfilesController.h"
#include "logic/tutorial/TutorialController.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/profiles/ProfileAvailabilityUI.h"
#include "ui/clinic/profiles/ProfileModal.h"
#include "ui/clinic/profiles/ProfilesModal.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/UIScope.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Profile.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace {

using namespace bw;

class LessonsProfileTest : public test::LessonsGame {
protected:
    // The shipped lesson alone; it waits for its predecessor, which the test finishes once the first
    // patient is in the clinic.
    void StartLesson(const char* locationOpenType) {
        Start();
        lesson = std::dynamic_pointer_cast<Profile>(Shipped("profile"));
        ASSERT_NE(lesson, nullptr);
        ASSERT_NE(lesson->previousScenario.Get(), nullptr);
        UseLessons({lesson});
        ASSERT_TRUE(RunUntil([&] { return Find<HUDModal>() != nullptr; }));
        KeyInfo* key = nullptr;
        ASSERT_TRUE(
            Ui().Resolve<RemoteBalanceKeysInfo>().TryGet(RemoteBalanceKeysInfo::LocationOpenTypeKey, key));
        key->UpdateValue(locationOpenType);
        RunFrames(5);
        EXPECT_EQ(NodeOf(*HudPart("Profiles")).Rect().localScale, glm::vec2(0, 0))
            << "the profiles button is hidden from the preparation on";
        ASSERT_TRUE(RunUntil([&] { return Patient() != nullptr; }, 60 * 600));
        Location().Absence().SetDurationMin(engine::TimeSpan::FromHours(5), false);
        const std::string predecessor = lesson->previousScenario->ScenarioName();
        Tutorial()->Finish(Tutorial()->TryStart(predecessor), 0);
    }
    engine::Container& Ui() { return *Find<UIScope>()->GetContainer(); }
    LocationController& Location() { return Ui().Resolve<LocationController>(); }
    UnitView* Patient() {
        auto* units = Find<UnitsView>();
        if (!units) return nullptr;
        for (UnitView* view : units->UnitViews())
            if (view && view->Unit() && *view->Unit()->Group() <= *lesson->group) return view;
        return nullptr;
    }
    // The lesson's speeches up to its patient's summary, which the player closes at once.
    void TapPatientAndCloseSummary() {
        ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
        EXPECT_NEAR(TimeScale(), 0.1, 1e-9);
        EXPECT_TRUE(HudPart("Settings") != nullptr);
        UnitView* patient = Patient();
        TapThroughSpeech();
        ASSERT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
        RunFrames(2);
        ASSERT_TRUE(driver->Click("Area"));
        ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
        RunFrames(2);
        const std::string message = Find<TutorialSpeechModal>()->CurrentSpeech()->Text();
        ProfileController* profile = nullptr;
        ASSERT_TRUE(Ui().Resolve<ProfilesController>().TryGet(*patient->Unit(), profile));
        EXPECT_NE(message.find(Localizator::Get(profile->Info().Id()->ToLocalizationId())), std::string::npos)
            << message;
        TapThroughSpeech();
        ASSERT_TRUE(RunUntil([&] { return Find<UnitSummaryModal>() != nullptr; }));
        RunFrames(5);
        EXPECT_EQ(Find<UnitSummaryModal>()->Shown(), patient);
        EXPECT_TRUE(Find<UnitSummaryModal>()->Object().GetComponent<CanvasModal>()->IsHideable())
            << "the summary is not locked";
        ASSERT_TRUE(driver->Click("CloseButton"));
        ASSERT_TRUE(RunUntil([&] { return Find<UnitSummaryModal>() == nullptr; }));
    }
    // The profiles button is back; the scene is blocked while the HUD takes the tap that opens the screen.
    CanvasModal& OpenProfiles() {
        EXPECT_TRUE(RunUntil([&] { return Find<AreaModal>() != nullptr; }));
        RunFrames(3);
        EXPECT_EQ(NodeOf(*HudPart("Profiles")).Rect().localScale, glm::vec2(1, 1));
        driver->Tap(driver->ScreenCenter(NodeOf(Find<AreaModal>()->Object())));
        RunFrames(3);
        EXPECT_EQ(Find<UnitSummaryModal>(), nullptr) << "the scene takes no tap";
        TapNode(NodeOf(*HudPart("Profiles")));
        EXPECT_TRUE(RunUntil([&] { return Find<ProfilesModal>() != nullptr; }));
        RunFrames(5);
        EXPECT_EQ(Find<AreaModal>(), nullptr);
        return *Find<ProfilesModal>()->Object().GetComponent<CanvasModal>();
    }
    ProfileAvailabilityUI* FirstClickable() {
        for (ProfileAvailabilityUI* card :
             Find<ProfilesModal>()->Object().GetComponentsInChildren<ProfileAvailabilityUI>(false))
            if (Profile::IsClickable(card)) return card;
        return nullptr;
    }
    void ExpectCleanedUp() {
        RunFrames(5);
        EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
        EXPECT_EQ(NodeOf(*HudPart("Profiles")).Rect().localScale, glm::vec2(1, 1));
        EXPECT_NE(Location().Absence().DurationMin(), engine::TimeSpan::FromHours(5))
            << "the time away is measured afresh";
    }

    std::shared_ptr<Profile> lesson;
};

}  // namespace

// Card mode: after the patient and its summary, the profiles screen stays open until the card pointed at
// is used (its tap opens the profile's screen) and then closes; no profile screen step and no further
// speech.
TEST_F(LessonsProfileTest, InCardModeTheLessonEndsWithTheProfilesScreen) {
    StartLesson("0");
    TapPatientAndCloseSummary();
    CanvasModal& profiles = OpenProfiles();
    RunFrames(5);
    EXPECT_FALSE(profiles.IsHideable());
    profiles.Hide();
    RunFrames(5);
    ASSERT_NE(Find<ProfilesModal>(), nullptr) << "the locked profiles screen stays";
    ProfileAvailabilityUI* chosen = FirstClickable();
    ASSERT_NE(chosen, nullptr);
    TapNode(NodeOf(chosen->OwnButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<ProfileModal>() != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return profiles.IsHideable(); }, 600));
    TapNode(NodeOf(Find<ProfileModal>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<ProfileModal>() == nullptr; }));
    RunFrames(30);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    TapNode(NodeOf(Find<ProfilesModal>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return IsFinished("profile"); }));
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    ExpectCleanedUp();
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// Screen mode: of the cards only the one pointed at can be tapped; once its profile's screen is shown and
// closed, speech 2 runs at half speed without the world view; the profiles screen refuses to close until
// then, and its close brings speech 3 with the game standing still.
TEST_F(LessonsProfileTest, InScreenModeTheLessonLeadsThroughTheProfileScreen) {
    StartLesson("1");
    TapPatientAndCloseSummary();
    CanvasModal& profiles = OpenProfiles();
    RunFrames(5);
    EXPECT_FALSE(profiles.IsHideable());
    int clickable = 0;
    for (ProfileAvailabilityUI* card :
         Find<ProfilesModal>()->Object().GetComponentsInChildren<ProfileAvailabilityUI>(false))
        clickable += Profile::IsClickable(card) ? 1 : 0;
    ASSERT_EQ(clickable, 1) << "the other cards' buttons are off";
    ProfileAvailabilityUI* chosen = FirstClickable();
    ASSERT_NE(chosen, nullptr);
    // The profile's screen, as its indicator of the HUD opens it.
    auto& availability = Ui().Resolve<ProfilesAvailabilityController>();
    std::shared_ptr<IProfileResearch> research = availability.GetResearch(chosen->Profile()->Id());
    ASSERT_NE(research, nullptr);
    Ui().Resolve<ModalsController<CanvasModal>>().Show<ProfileModal>(
        {ModalArgument::Of(const_cast<CommonProfileInfo&>(*chosen->Profile())),
         ModalArgument::Of(*research)});
    ASSERT_TRUE(RunUntil([&] { return Find<ProfileModal>() != nullptr; }));
    RunFrames(10);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    TapNode(NodeOf(Find<ProfileModal>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    RunFrames(2);
    EXPECT_NEAR(TimeScale(), 0.5, 1e-9);
    EXPECT_FALSE(Find<TutorialSpeechModal>()->worldView->ActiveSelf());
    EXPECT_FALSE(profiles.IsHideable());
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return Find<ProfilesModal>() && profiles.IsHideable(); }));
    TapNode(NodeOf(Find<ProfilesModal>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    RunFrames(2);
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("profile"); }));
    ExpectCleanedUp();
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// Screen mode with the shipped cards, which own their profile when tapped and open no screen: the lesson
// goes on to the profiles screen's close button and speech 3, without speech 2.
TEST_F(LessonsProfileTest, InScreenModeACardThatOwnsItsProfileLeadsToTheClose) {
    StartLesson("1");
    TapPatientAndCloseSummary();
    CanvasModal& profiles = OpenProfiles();
    RunFrames(5);
    ProfileAvailabilityUI* chosen = FirstClickable();
    ASSERT_NE(chosen, nullptr);
    TapNode(NodeOf(chosen->OwnButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return profiles.IsHideable(); }, 600));
    EXPECT_EQ(Find<ProfileModal>(), nullptr);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    TapNode(NodeOf(Find<ProfilesModal>()->CloseButton()->Object()));
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    RunFrames(2);
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("profile"); }));
    ExpectCleanedUp();
}

// The lesson waits for a patient of its group; one that leaves before it is followed fails the lesson:
// logged, not recorded, the HUD and the time away given back all the same.
TEST_F(LessonsProfileTest, APatientGoneAtTheStartFailsTheLessonAndItStillCleansUp) {
    Start();
    lesson = std::dynamic_pointer_cast<Profile>(Shipped("profile"));
    ASSERT_NE(lesson, nullptr);
    lesson->previousScenario = {};
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return Find<HUDModal>() != nullptr; }));
    Location().Absence().SetDurationMin(engine::TimeSpan::FromHours(5), false);
    RunFrames(30);
    EXPECT_EQ(Logged("Tutorial Scenario 'profile' is starting"), 0u) << "no patient yet";
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'profile' is starting") > 0; }, 60 * 600));
    ASSERT_NE(Patient(), nullptr);
    game->World().Destroy(Patient()->Object());
    ASSERT_TRUE(RunUntil([&] {
        return log->Count(engine::LogLevel::Error, "Exception while executing tutorial scenario 'profile'.") >
               0;
    }));
    EXPECT_FALSE(IsFinished("profile"));
    ExpectCleanedUp();
}
