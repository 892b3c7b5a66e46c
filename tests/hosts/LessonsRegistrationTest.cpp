// The registration lesson over the real game: the first guest delivered, registered at the desk that the
// guard keeps, and followed as it walks on, with the HUD out of sight.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "LessonsGame.h"
#include "data/modules/ModuleIds.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsGroups.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/SceneObject.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitsController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/units/MoveSpeed.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/UIScope.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/Registration.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace {

using namespace bw;

constexpr double Pi = 3.1415927;

class LessonsRegistrationTest : public test::LessonsGame {
protected:
    // The shipped registration lesson alone, on a fresh clinic.
    void StartRegistration() {
        Start();
        lesson = std::dynamic_pointer_cast<Registration>(Shipped("registration"));
        ASSERT_NE(lesson, nullptr);
        UseLessons({lesson});
    }

    bool WaitSpeech() {
        return RunUntil([&] {
            auto* speech = Find<TutorialSpeechModal>();
            return speech && speech->CurrentSpeech();
        });
    }

    IParam& GuestsCount() {
        IParam* count = nullptr;
        Find<UIScope>()->GetContainer()->Resolve<UnitsController>().TryGetCountPersistent(lesson->guestsGroup,
                                                                                          count);
        return *count;
    }

    UnitView* FirstOf(const char* group) {
        for (UnitView* unit : Find<UnitsView>()->UnitViews())
            if (unit->GetGroup() && unit->GetGroup()->Name() == group) return unit;
        return nullptr;
    }

    static glm::vec3 At(UnitView& unit) { return unit.Object().GetTransform().Position(); }
    static std::optional<glm::vec3> PathEnd(UnitView& unit) {
        engine::NavAgent* agent = unit.Agent() ? unit.Agent()->Agent() : nullptr;
        if (!agent || !agent->HasPath() || agent->Path().Corners().empty()) return std::nullopt;
        return agent->Path().Corners().back();
    }

    std::shared_ptr<Registration> lesson;
};

}  // namespace

// The whole lesson: the HUD and the offers off, the camera following the delivery and the guest to the
// desk, the guard found at the desk, the game standing once the guest is registered during the last
// speech, and the guest followed as it walks on; recorded, the HUD left off.
TEST_F(LessonsRegistrationTest, TheFirstGuestIsRegisteredAtTheDeskThatTheGuardKeeps) {
    StartRegistration();
    ASSERT_TRUE(WaitSpeech());
    EXPECT_EQ(Find<HUDModal>(), nullptr) << "the HUD is out of sight";
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    EXPECT_EQ(Find<TutorialSpeechModal>()->CurrentSpeech()->Text().empty(), false);
    auto* events = Find<UIScope>()->GetContainer()->TryResolve<LocationEventsController>();
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->IsSubscribed());
    ASSERT_NE(lesson->FocusView(), nullptr);
    EXPECT_EQ(lesson->FocusView()->Id()->Name(), "Registration");
    TapThroughSpeech();

    ASSERT_TRUE(RunUntil([&] { return Find<CutsceneModal>() != nullptr; }));
    auto* camera = Find<CameraController>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->IsFollow());
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0) << "a cutscene runs at the game's speed";

    // The guest has reached the desk.
    ASSERT_TRUE(WaitSpeech());
    UnitView* guest = lesson->GuestView();
    ASSERT_NE(guest, nullptr);
    EXPECT_TRUE(lesson->RegisteringGuestCheck(*guest));
    EXPECT_FALSE(lesson->RegisteringStaffCheck(*guest)) << "a guest at the desk is no member of staff";
    ASSERT_NE(guest->ActionValue(), nullptr);
    EXPECT_TRUE(guest->ActionValue()->IsActive().Value());
    EXPECT_TRUE(camera->HasTarget(lesson->FocusView()->Object()));
    if (UnitView* doctor = FirstOf("Doctors")) {
        EXPECT_FALSE(lesson->RegisteringGuestCheck(*doctor));
        EXPECT_FALSE(lesson->RegisteringStaffCheck(*doctor)) << "a doctor does not use the desk";
    }
    TapThroughSpeech();

    // The guard keeps the desk from the start: the staff phase ends at once.
    ASSERT_TRUE(WaitSpeech());
    UnitView* staff = lesson->StaffView();
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->GetGroup()->Name(), "Guards");
    EXPECT_TRUE(lesson->RegisteringStaffCheck(*staff));
    EXPECT_FALSE(lesson->RegisteringGuestCheck(*staff)) << "the guard at the desk is no guest";
    EXPECT_NEAR(TimeScale(), Pi, 1e-6);
    // Registered while the player reads: the game stands until the block ends.
    IParam& count = GuestsCount();
    ASSERT_LT(count.Value(), 1.0);
    ASSERT_TRUE(RunUntil([&] { return count.Value() >= 1.0; }));
    RunFrames(30);
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    TapThroughSpeech();

    // The guest is persistent already: the walk-on does not wait at its higher speed.
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    ASSERT_TRUE(RunUntil([&] { return IsFinished("registration"); }));
    EXPECT_EQ(Logged("Tutorial Scenario 'registration' is finished"), 1u);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    RunFrames(10);
    EXPECT_EQ(Find<HUDModal>(), nullptr) << "the lesson does not bring the HUD back";
    EXPECT_FALSE(events->IsSubscribed()) << "nor the location's events";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << Problems();
}

// A registration that outlasts the last speech: the walk-on waits for it at five times the speed. A skip
// in the arrival moves nobody; a skip only in the walk-on puts the guest at the end of its path at once,
// and once the guest walks off the guard onto it.
TEST_F(LessonsRegistrationTest, AWalkOnWaitsForTheRegistrationAndASkipThereMovesBoth) {
    StartRegistration();
    ASSERT_TRUE(WaitSpeech());
    const ParamId* usageDuration = nullptr;
    ASSERT_TRUE(ParamIds::TryGet("UsageDuration", usageDuration));
    IParam* registering = nullptr;
    ASSERT_TRUE(lesson->FocusView()->Module()->TryGetParam(usageDuration, registering));
    // A game hour at the desk.
    registering->SetValue(3600);
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return Find<CutsceneModal>() != nullptr; }));
    RunFrames(5);
    UnitView* guard = FirstOf("Guards");
    ASSERT_NE(guard, nullptr);
    const glm::vec3 guardAt = At(*guard);
    Find<CutsceneModal>()->CallSkip();
    EXPECT_EQ(At(*guard), guardAt) << "a skip in the arrival moves nobody";
    EXPECT_DOUBLE_EQ(TimeScale(), lesson->skipCutsceneSpeed);
    EXPECT_EQ(lesson->SkipsCount(), 1);

    ASSERT_TRUE(WaitSpeech());
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0) << "the speech stops the fast-forward";
    TapThroughSpeech();
    ASSERT_TRUE(WaitSpeech());
    TapThroughSpeech();
    IParam& count = GuestsCount();
    ASSERT_LT(count.Value(), 1.0) << "read before the registration";
    ASSERT_TRUE(RunUntil([&] { return Find<CutsceneModal>() != nullptr; }));
    RunFrames(2);
    EXPECT_DOUBLE_EQ(TimeScale(), 5.0);

    UnitView* guest = lesson->GuestView();
    UnitView* staff = lesson->StaffView();
    ASSERT_NE(guest, nullptr);
    ASSERT_NE(staff, nullptr);
    const std::optional<glm::vec3> guestEnd = PathEnd(*guest);
    Find<CutsceneModal>()->CallSkip();
    if (guestEnd) {
        EXPECT_LT(glm::distance(At(*guest), *guestEnd), 1e-3f);
    }
    EXPECT_EQ(lesson->SkipsCount(), 2);

    ASSERT_TRUE(RunUntil([&] { return count.Value() >= 1.0; }));
    // Once the guest walks off the skip moves it again, and the guard onto it.
    ASSERT_TRUE(RunUntil([&] { return IsFinished("registration"); }));
    EXPECT_LT(glm::distance(At(*staff), At(*guest)), 1.0f);
    RunFrames(10);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    // The forced moves may leave the guest's next walk without a way (logged); the lesson itself fails in
    // nothing.
    EXPECT_EQ(log->Count(engine::LogLevel::Exception), 0u) << Problems();
}

// The guard sent to the kitchen just before the staff phase walks back to the desk: a skip while it walks
// puts it at the end of its path at once, and the phase ends.
TEST_F(LessonsRegistrationTest, ASkipInTheStaffPhasePutsTheStaffAtItsPathEnd) {
    StartRegistration();
    ASSERT_TRUE(WaitSpeech());
    TapThroughSpeech();
    ASSERT_TRUE(WaitSpeech());
    UnitView* guard = FirstOf("Guards");
    ASSERT_NE(guard, nullptr);
    ASSERT_TRUE(lesson->RegisteringStaffCheck(*guard)) << "the guard keeps the desk";
    UnitView* chef = FirstOf("Chefs");
    ASSERT_NE(chef, nullptr);
    guard->CancelAndCleanUp();
    guard->Agent()->Agent()->Warp(At(*chef));
    guard->Object().GetTransform().SetPosition(At(*chef));
    ASSERT_TRUE(guard->TryUse(lesson->registrationModule, MoveSpeed::Walk, true));
    TapThroughSpeech();

    ASSERT_TRUE(RunUntil([&] { return Find<CutsceneModal>() != nullptr && lesson->StaffView() != nullptr; }))
        << Problems();
    ASSERT_EQ(lesson->StaffView(), guard);
    ASSERT_FALSE(guard->ActionValue()->IsActive().Value()) << "still on its way";
    const std::optional<glm::vec3> end = PathEnd(*guard);
    ASSERT_TRUE(end.has_value());
    ASSERT_GT(glm::distance(At(*guard), *end), 0.5f);
    Find<CutsceneModal>()->CallSkip();
    EXPECT_LT(glm::distance(At(*guard), *end), 1e-3f);
    EXPECT_EQ(lesson->SkipsCount(), 1);

    // The phase is over: the last speech follows.
    ASSERT_TRUE(WaitSpeech());
    EXPECT_NEAR(TimeScale(), Pi, 1e-6);
    EXPECT_EQ(log->Count(engine::LogLevel::Exception), 0u) << Problems();
}

// Without a view of the focus module the desk's own frames it; without either the lesson fails before
// any speech with the not-found error, and it is not recorded.
TEST_F(LessonsRegistrationTest, WithoutADeskViewTheLessonFailsBeforeItsSpeech) {
    Start();
    lesson = std::dynamic_pointer_cast<Registration>(Shipped("registration"));
    ASSERT_NE(lesson, nullptr);
    const ModuleId* none = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Hypnotherapy", none));
    lesson->registrationCameraFocusModule = none;
    UseLessons({lesson});
    // Injected and waiting out its first two frames.
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'registration' waiting for start") > 0; }));
    ASSERT_NE(lesson->FocusView(), nullptr);
    EXPECT_EQ(lesson->FocusView()->Id()->Name(), "Registration");

    lesson->registrationModule = none;
    EXPECT_EQ(lesson->FocusView(), nullptr);
    ASSERT_TRUE(RunUntil([&] {
        return log->Count(engine::LogLevel::Error,
                          "Exception while executing tutorial scenario 'registration'.") > 0;
    }));
    EXPECT_EQ(log->Count(engine::LogLevel::Exception, "There is no registration module view"), 1u);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr) << "no speech was shown";
    EXPECT_FALSE(IsFinished("registration"));
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
}

// A group without a persistent count fails the last speech with the missing-field error; the lesson is
// logged, not recorded, and the time scale is 1 again.
TEST_F(LessonsRegistrationTest, AGuestsGroupWithoutACountFailsTheLesson) {
    StartRegistration();
    ASSERT_TRUE(WaitSpeech());
    TapThroughSpeech();
    ASSERT_TRUE(WaitSpeech());
    // The guest is found; from now on the guests are a group the clinic keeps no count of.
    static const UnitsGroup uncounted;
    lesson->guestsGroup = &uncounted;
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] {
        return log->Count(engine::LogLevel::Error,
                          "Exception while executing tutorial scenario 'registration'.") > 0;
    })) << Problems();
    EXPECT_EQ(log->Count(engine::LogLevel::Exception, "Missing field 'guestsCount' of 'unitsController'"),
              1u);
    RunFrames(5);
    EXPECT_FALSE(IsFinished("registration"));
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr) << "the failed speech is closed";
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
}
