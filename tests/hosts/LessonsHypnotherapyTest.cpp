// The hypnotherapy lesson over the real game: the sanatorium, owned and shown, has the room; the lesson
// waits for it to be owned and for its remote key, then shows it with the game standing still. The first
// clinic has none: there it is recorded at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LessonsGame.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationIds.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleIds.h"
#include "engine/di/Container.h"
#include "engine/objects/Lifetime.h"
#include "engine/objects/SceneObject.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/ModuleController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/startup/RemoteBalanceScope.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/UIScope.h"
#include "ui/shop/OffersValidator.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/Hypnotherapy.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace {

using namespace bw;

class LessonsHypnotherapyTest : public test::LessonsGame {
protected:
    // The game with the shipped lesson alone, its predecessor waived, launched first in the sanatorium
    // whose hypnotherapy room is not bought yet (the first clinic has no such room).
    void StartInSanatorium() {
        Start();
        lesson = std::dynamic_pointer_cast<Hypnotherapy>(Shipped("hypnotherapy"));
        ASSERT_NE(lesson, nullptr);
        lesson->previousScenario = {};
        UseLessons({});
        ASSERT_TRUE(RunUntil([&] { return Find<HUDModal>() != nullptr; }));
        RunFrames(5);

        const LocationId* sanatorium = nullptr;
        ASSERT_TRUE(LocationIds::TryGet("HillsideSanatorium", sanatorium));
        auto& locations = Find<RemoteBalanceScope>()->GetContainer()->Resolve<LocationsController>();
        locations.Own(sanatorium);
        ASSERT_TRUE(locations.TrySetLocation(sanatorium));
        // The sanatorium's UI launches the lesson.
        UseLessons({lesson});
        ASSERT_TRUE(RunUntil([&] {
            auto* view = Find<LocationView>();
            return view && view->Location() && view->Location()->Id() == sanatorium && Find<HUDModal>();
        }));
        RunFrames(5);
        const ModuleId* hypnotherapy = nullptr;
        ASSERT_TRUE(ModuleIds::TryGet("Hypnotherapy", hypnotherapy));
        ASSERT_TRUE(Find<LocationView>()->TryGet(ModuleDescriptor(hypnotherapy, 0), room));
        ASSERT_FALSE(room->IsOwned());
        EXPECT_EQ(Logged("Tutorial Scenario 'hypnotherapy' waiting for start"), 1u);
        EXPECT_FALSE(IsFinished("hypnotherapy"));
    }
    engine::Container& Ui() { return *Find<UIScope>()->GetContainer(); }
    KeyInfo& Key() {
        KeyInfo* key = nullptr;
        EXPECT_TRUE(Ui().Resolve<RemoteBalanceKeysInfo>().TryGet(lesson->remoteBalanceKey, key));
        return *key;
    }
    bool Started() { return Logged("Tutorial Scenario 'hypnotherapy' is starting") > 0; }

    std::shared_ptr<Hypnotherapy> lesson;
    ModuleView* room = nullptr;
};

}  // namespace

// A clinic without the room: the lesson shows nothing, switches nothing off and is recorded.
TEST_F(LessonsHypnotherapyTest, AClinicWithoutTheRoomRecordsTheLessonWithoutShowingIt) {
    Start();
    lesson = std::dynamic_pointer_cast<Hypnotherapy>(Shipped("hypnotherapy"));
    ASSERT_NE(lesson, nullptr);
    lesson->previousScenario = {};
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return IsFinished("hypnotherapy"); }));
    EXPECT_EQ(Find<CutsceneModal>(), nullptr);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    EXPECT_NE(Find<HUDModal>(), nullptr);
    EXPECT_TRUE(Ui().Resolve<LocationEventsController>().IsSubscribed());
    EXPECT_TRUE(Ui().Resolve<OffersValidator>().IsSubscribed());
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
}

// The key decides: blank or unlisted asks for the room alone; 0, -1 or text that is no number keep the
// lesson waiting with the room owned; 1 or "150%" (read as 1) let it start.
TEST_F(LessonsHypnotherapyTest, TheRemoteKeyHoldsTheLessonBackOrLetsItStart) {
    StartInSanatorium();
    const std::string shipped = lesson->remoteBalanceKey;
    ASSERT_FALSE(shipped.empty());
    struct Case {
        const char* keyName;
        const char* value;
        bool active;
    };
    const Case cases[] = {
        {"", "0", true},
        {"  ", "0", true},
        {"no_such_key", "0", true},
        {shipped.c_str(), "0", false},
        {shipped.c_str(), "-1", false},
        {shipped.c_str(), "abc", false},
        {shipped.c_str(), "1", true},
        {shipped.c_str(), "150%", true},
        {shipped.c_str(), "2", true},
    };
    for (const Case& c : cases) {
        lesson->remoteBalanceKey = shipped;
        Key().UpdateValue(c.value);
        lesson->remoteBalanceKey = c.keyName;
        EXPECT_EQ(lesson->IsActiveTargetModule(), c.active) << "'" << c.keyName << "' = " << c.value;
    }

    lesson->remoteBalanceKey = shipped;
    Key().UpdateValue("0");
    room->Module()->Level().SetValue(1);
    RunFrames(120);
    ASSERT_TRUE(room->IsOwned());
    EXPECT_FALSE(Started()) << "0 keeps the owned room's lesson waiting";
    Key().UpdateValue("-1");
    RunFrames(60);
    EXPECT_FALSE(Started());
    Key().UpdateValue("150%");
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }, 600));
    EXPECT_TRUE(Started());
}

// Owned with the key on, the lesson flies to the room under the cutscene, stops the game for its three
// messages and keeps offers and location events off until its clean-up, which gives back the HUD, the
// switches and the camera and records it.
TEST_F(LessonsHypnotherapyTest, TheLessonShowsTheRoomWithTheGameStandingStill) {
    StartInSanatorium();
    auto& events = Ui().Resolve<LocationEventsController>();
    auto& offers = Ui().Resolve<OffersValidator>();
    auto& schedule = Ui().Resolve<ScheduleController>();
    auto& camera = Ui().Resolve<CameraController>();
    ASSERT_TRUE(events.IsSubscribed());
    ASSERT_TRUE(offers.IsSubscribed());
    RunFrames(60);
    EXPECT_FALSE(Started()) << "the room is not owned yet";

    // The cutscene closes in the frame it opens, fading out while the camera moves.
    int cutscenes = 0;
    bool skippable = false;
    engine::Lifetime listening;
    Ui().Resolve<ModalsController<CanvasModal>>().ListenShow<CutsceneModal>(ShowReaction<CutsceneModal>(
        ListenerKey{this, nullptr}, listening.Ref(), [&](IModal&, CutsceneModal& shown) {
            ++cutscenes;
            skippable = shown.HasSkip();
        }));
    room->Module()->Level().SetValue(1);
    ASSERT_TRUE(RunUntil([&] { return cutscenes > 0; }, 600));
    EXPECT_FALSE(skippable);
    EXPECT_FALSE(events.IsSubscribed());
    EXPECT_FALSE(offers.IsSubscribed());
    EXPECT_EQ(Find<HUDModal>(), nullptr) << "the stacked screens are off";
    EXPECT_TRUE(camera.HasTarget(room->Object()));

    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    const auto before = schedule.CurrentTime().Value();
    RunFrames(120);
    EXPECT_EQ(schedule.CurrentTime().Value(), before) << "game time stands still in the speech";
    EXPECT_FALSE(events.IsSubscribed());
    EXPECT_FALSE(offers.IsSubscribed());
    TapThroughSpeech();

    ASSERT_TRUE(RunUntil([&] { return IsFinished("hypnotherapy"); }));
    RunFrames(5);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_TRUE(events.IsSubscribed());
    EXPECT_TRUE(offers.IsSubscribed());
    EXPECT_NE(Find<HUDModal>(), nullptr);
    EXPECT_FALSE(camera.HasTarget(room->Object())) << "the camera is free again";
    EXPECT_EQ(cutscenes, 1);
    RunFrames(60);
    EXPECT_GT(schedule.CurrentTime().Value(), before) << "game time runs again";
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}
