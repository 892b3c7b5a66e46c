// The battle lessons, the special guest's and the garden event's over the real game.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "LessonsGame.h"
#include "data/locations/LocationId.h"
#include "data/locations/LocationIds.h"
#include "data/units/UnitId.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsGroups.h"
#include "engine/di/Container.h"
#include "engine/loop/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UiCanvas.h"
#include "logic/economy/GiftController.h"
#include "logic/startup/LocationScope.h"
#include "logic/supplies/GarbageController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/supplies/UnitsNecessity.h"
#include "logic/tutorial/TutorialController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/GroupsBattleController.h"
#include "logic/units/UnitsController.h"
#include "scene/CameraController.h"
#include "scene/LoadingScreen.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsDeliveryView.h"
#include "scene/units/UnitsView.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/UIScope.h"
#include "ui/shop/BankUI.h"
#include "ui/tutorial/BattleDuring.h"
#include "ui/tutorial/BattleWinGuests.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/GardenEvent.h"
#include "ui/tutorial/GuestSpecial.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace {

using namespace bw;

const UnitsGroup* Group(const char* name) {
    const UnitsGroup* group = nullptr;
    UnitsGroups::TryGet(name, group);
    return group;
}

// The middle of a room's bounds in the world, where the lesson's runners start.
glm::vec3 CentreOf(ModuleView& view) {
    return glm::vec3(view.Object().GetTransform().LocalToWorld() * glm::vec4(view.LocalBounds().center, 1));
}

// Moves a body as the lesson moves its runners: its walk off, the body moved, its walk on.
void Place(UnitView& body, glm::vec3 where) {
    auto* agent = body.Object().GetComponent<engine::NavMeshAgent>();
    if (agent) agent->SetEnabled(false);
    body.Object().GetTransform().SetPosition(where);
    if (agent) agent->SetEnabled(true);
}

class LessonsBattleTest : public test::LessonsGame {
protected:
    // The game's log, to read what a failed test's game did.
    void TearDown() override {
        if (HasFailure())
            for (const auto& e : log->Entries())
                std::cerr << "LOG " << e.message << " " << e.exceptionType << "\n";
    }
    engine::Container& Scope() { return *Find<UIScope>()->GetContainer(); }
    template <class T>
    T& Get() {
        return Scope().Resolve<T>();
    }
    // A riot of the guests against the guards, announced as the battles controller does.
    std::shared_ptr<GroupsBattleController> StartRiot() {
        auto riot = GroupsBattleController::Create(Get<UnitsController>(), Group("Guests"), Group("Guards"));
        Get<BattlesController>().OnBattleStarted.Raise(*riot);
        return riot;
    }
    std::vector<engine::Handle<UnitView>> GuestBodies() {
        std::vector<engine::Handle<UnitView>> bodies;
        for (UnitView* body : Get<UnitsView>().UnitViews())
            if (body->IsContained(Group("Guests"))) bodies.emplace_back(body);
        return bodies;
    }
    BankUI& Bank() { return *game->World().FindComponent<BankUI>(true); }
    // The guests kept in the save: the runners; the guests a delivery brings are not kept yet.
    int KeptGuests() {
        UnitsController& units = Get<UnitsController>();
        int kept = 0;
        for (UnitController* unit : units.Get(Group("Guests")))
            if (!units.IsRuntimeOnly(*unit)) ++kept;
        return kept;
    }
    bool HudActive() {
        auto* hud = game->World().FindComponent<HUDModal>(true);
        return hud && hud->Object().ActiveInHierarchy();
    }
    // Taps past `count` messages of the speech screen now shown.
    void TapMessages(int count) {
        // A lesson may speak while the location still loads: the player taps once the loading screen has
        // gone.
        RunUntil([&] { return Find<LoadingScreen>() == nullptr; });
        auto* speech = Find<TutorialSpeechModal>();
        ASSERT_NE(speech, nullptr);
        int passed = 0;
        engine::Subscription next = speech->OnNext().Subscribe([&passed] { ++passed; });
        for (int taps = 0; taps < 4 * count && passed < count; ++taps) {
            RunUntil(
                [&] { return Find<TutorialSpeechModal>() && Find<TutorialSpeechModal>()->CurrentSpeech(); });
            ASSERT_TRUE(driver->Click("Tap"));
            RunFrames(2);
        }
        EXPECT_EQ(passed, count);
    }
};

}  // namespace

// Each riot is marked from shortly after its start until it is decided, and a pass that ends otherwise
// takes the frame away too; the lesson is never recorded.
TEST_F(LessonsBattleTest, TheBattleFrameShowsWhileARiotRuns) {
    Start();
    auto lesson = std::dynamic_pointer_cast<BattleDuring>(Shipped("battle_during"));
    ASSERT_NE(lesson, nullptr);
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'battle_during' waiting for start") > 0; }));
    RunFrames(5);

    auto riot = StartRiot();
    RunFrames(3);
    EXPECT_EQ(lesson->BattleFrame(), nullptr) << "not before 5 frames";
    ASSERT_TRUE(RunUntil([&] { return lesson->BattleFrame() != nullptr; }, 10));
    auto* canvas = lesson->BattleFrame()->GetComponent<engine::UiCanvas>();
    ASSERT_NE(canvas, nullptr);
    RunFrames(1);
    EXPECT_TRUE(canvas->IsShown());
    RunFrames(30);
    EXPECT_NE(lesson->BattleFrame(), nullptr) << "while the riot runs";
    riot->SetOutcome(Group("Guards"));
    ASSERT_TRUE(RunUntil([&] { return lesson->BattleFrame() == nullptr; }, 5));
    EXPECT_EQ(Logged("Tutorial Scenario 'battle_during' is finished"), 1u);

    // The next riot gets a frame of its own; a cancelled pass removes it as well.
    auto next = StartRiot();
    ASSERT_TRUE(RunUntil([&] { return lesson->BattleFrame() != nullptr; }, 12));
    lesson->ScenarioCancel();
    RunFrames(2);
    EXPECT_EQ(lesson->BattleFrame(), nullptr);
    EXPECT_FALSE(IsFinished("battle_during"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// A riot its guards win plays no cutscene; one its rioters win sends them running off through the exit
// and out of the clinic, brings the next guests and gives the screens back. Skipped, the first part runs
// at the skip speed until the lesson's last step, then at 1.
TEST_F(LessonsBattleTest, ARiotWonByItsRiotersSendsThemOff) {
    Start();
    auto lesson = std::dynamic_pointer_cast<BattleWinGuests>(Shipped("battle_win_guests"));
    ASSERT_NE(lesson, nullptr);
    UseLessons({lesson});
    ASSERT_TRUE(
        RunUntil([&] { return Logged("Tutorial Scenario 'battle_win_guests' waiting for start") > 0; }));

    auto held = StartRiot();
    held->SetOutcome(Group("Guards"));
    RunFrames(30);
    EXPECT_EQ(lesson->Winners(), nullptr);
    EXPECT_EQ(Find<CutsceneModal>(), nullptr);
    EXPECT_EQ(Logged("Tutorial Scenario 'battle_win_guests' is starting"), 0u);

    UnitsController& units = Get<UnitsController>();
    const UnitId* guest = nullptr;
    ASSERT_TRUE(UnitIds::TryGet("Guest", guest));
    for (int i = 0; i < 3; ++i) ASSERT_NE(units.Add(guest, true), nullptr);
    RunFrames(10);
    ASSERT_GE(KeptGuests(), 3);

    auto lost = StartRiot();
    lost->SetOutcome(Group("Guests"));
    ASSERT_TRUE(RunUntil([&] { return Find<CutsceneModal>() != nullptr; }, 10));
    EXPECT_FALSE(HudActive()) << "the screens are off during the cutscene";
    // The overlay's double tap.
    Find<CutsceneModal>()->CallSkip();
    RunFrames(3);
    EXPECT_EQ(lesson->SkipsCount(), 1);
    EXPECT_DOUBLE_EQ(TimeScale(), 25.0);

    // The runners leave the clinic one after another.
    ASSERT_TRUE(RunUntil([&] { return KeptGuests() == 0; }, 60 * 60));
    EXPECT_DOUBLE_EQ(TimeScale(), 25.0) << "through the rest of the cutscene";
    ASSERT_TRUE(
        RunUntil([&] { return Logged("Tutorial Scenario 'battle_win_guests' is finished") > 0; }, 60 * 60));
    RunFrames(5);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_TRUE(HudActive());
    EXPECT_EQ(Find<CutsceneModal>(), nullptr);
    EXPECT_FALSE(IsFinished("battle_win_guests"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// Without an exit of its kind in the location the cutscene is passed over and the screens come back.
TEST_F(LessonsBattleTest, WithoutAnExitNoCutsceneRuns) {
    Start();
    auto lesson = std::dynamic_pointer_cast<BattleWinGuests>(Shipped("battle_win_guests"));
    ASSERT_NE(lesson, nullptr);
    lesson->runModuleId = nullptr;
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return HudActive(); }));
    RunFrames(2);
    auto lost = StartRiot();
    lost->SetOutcome(Group("Guests"));
    ASSERT_TRUE(
        RunUntil([&] { return Logged("Tutorial Scenario 'battle_win_guests' is finished") > 0; }, 10));
    RunFrames(2);
    EXPECT_EQ(Find<CutsceneModal>(), nullptr);
    EXPECT_TRUE(HudActive());
}

// Without a run direction the winners start exactly at the exit's middle, one after another, the farthest
// from the camera first and 50 to 149 ms of game time apart.
TEST_F(LessonsBattleTest, TheWinnersLeaveFromTheExitFarthestFirst) {
    Start();
    auto lesson = std::dynamic_pointer_cast<BattleWinGuests>(Shipped("battle_win_guests"));
    ASSERT_NE(lesson, nullptr);
    lesson->runDirection = glm::vec3(0);
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return HudActive(); }));
    UnitsController& units = Get<UnitsController>();
    const UnitId* guest = nullptr;
    ASSERT_TRUE(UnitIds::TryGet("Guest", guest));
    for (int i = 0; i < 3; ++i) ASSERT_NE(units.Add(guest, true), nullptr);
    RunFrames(10);
    const std::vector<engine::Handle<UnitView>> guests = GuestBodies();
    ASSERT_EQ(guests.size(), 3u);

    const std::vector<ModuleView*>* exits = nullptr;
    ASSERT_TRUE(Get<LocationView>().TryGet(lesson->runModuleId, exits));
    ASSERT_EQ(exits->size(), 1u);
    const glm::vec3 respawn = CentreOf(*exits->front());
    // The guests stand in rooms clearly nearer to and farther from the camera: the nearest, a middle one
    // and the farthest.
    const glm::vec3 eye = Get<CameraController>().Position();
    std::vector<std::pair<float, glm::vec3>> rooms;
    for (ModuleView* room : Get<LocationView>().ModuleViews()) {
        if (room == exits->front()) continue;
        const glm::vec3 centre = CentreOf(*room);
        rooms.emplace_back(glm::length(centre - eye), centre);
    }
    std::sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_GE(rooms.size(), 3u);
    const std::vector<std::pair<float, glm::vec3>> spots{rooms.front(), rooms[rooms.size() / 2],
                                                         rooms.back()};
    ASSERT_GT(spots[1].first - spots[0].first, 1.0f);
    ASSERT_GT(spots[2].first - spots[1].first, 1.0f);
    for (size_t i = 0; i < 3; ++i) Place(*guests[i], spots[i].second);
    StartRiot()->SetOutcome(Group("Guests"));

    // When each guest first stands on the exit's middle, in game time.
    std::vector<std::pair<size_t, double>> starts;
    const engine::Time& clock = host->Loop().GetTime();
    ASSERT_TRUE(RunUntil(
        [&] {
            for (size_t i = 0; i < guests.size(); ++i) {
                if (!guests[i] || std::any_of(starts.begin(), starts.end(),
                                              [i](const auto& start) { return start.first == i; }))
                    continue;
                if (glm::length(guests[i]->Object().GetTransform().Position() - respawn) < 1e-3f)
                    starts.emplace_back(i, clock.Now());
            }
            return starts.size() == guests.size();
        },
        60 * 10));
    EXPECT_EQ(starts[0].first, 2u);
    EXPECT_EQ(starts[1].first, 1u);
    EXPECT_EQ(starts[2].first, 0u);
    // Each wait is followed by one frame before the next runner's wait begins.
    const double frame = 1.0 / 60;
    for (size_t i = 1; i < starts.size(); ++i) {
        const double apart = starts[i].second - starts[i - 1].second;
        EXPECT_GE(apart, 0.050) << i;
        EXPECT_LE(apart, 0.149 + 3 * frame) << i;
    }
}

// A riot that already runs when the lessons start is listened to: once its rioters win, the cutscene plays.
TEST_F(LessonsBattleTest, ARiotRunningBeforeTheLessonsStartIsListenedTo) {
    Start();
    auto lesson = std::dynamic_pointer_cast<BattleWinGuests>(Shipped("battle_win_guests"));
    ASSERT_NE(lesson, nullptr);
    UseLessons({lesson});
    // The clinic's own controllers, before its screens and the lessons are there.
    engine::Container* location = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        auto* scope = Find<LocationScope>();
        location = scope ? scope->GetContainer() : nullptr;
        return location != nullptr;
    }));
    ASSERT_EQ(Find<UIScope>(), nullptr) << "the lessons have started already";

    UnitsController& units = location->Resolve<UnitsController>();
    const UnitId* guest = nullptr;
    const UnitId* guard = nullptr;
    ASSERT_TRUE(UnitIds::TryGet("Guest", guest));
    ASSERT_TRUE(UnitIds::TryGet("Guard", guard));
    ASSERT_NE(units.Add(guard, true), nullptr);
    for (int i = 0; i < 2; ++i) ASSERT_NE(units.Add(guest, true), nullptr);
    auto& needs = location->Resolve<NecessitiesController>();
    UnitsNecessity* need = nullptr;
    ASSERT_TRUE(needs.TryGetGroup(Group("Guests"), need));
    need->SetValue(needs.Info().CriticalValue() - 1);
    const auto& running = location->Resolve<BattlesController>().NecessityBattles();
    ASSERT_EQ(running.size(), 1u);
    const std::shared_ptr<GroupsBattleController> riot = running.begin()->second;
    ASSERT_FALSE(riot->HasOutcome());

    // A pass forgets the riots won before it has prepared, once the HUD is up.
    ASSERT_TRUE(RunUntil([&] { return HudActive(); }));
    RunFrames(2);
    ASSERT_FALSE(riot->HasOutcome());
    riot->SetOutcome(Group("Guests"));
    EXPECT_EQ(lesson->Winners(), Group("Guests"));
    ASSERT_TRUE(RunUntil([&] { return Find<CutsceneModal>() != nullptr; }, 10));
}

// The special guest: no uncertain guests while it waits for its predecessor, all of them without the roll
// while it waits for its trigger, the roll again after; other groups' bodies and other moves are ignored.
TEST_F(LessonsBattleTest, TheSpecialGuestIsFollowedWhenItHeadsHome) {
    Start();
    auto lesson = std::dynamic_pointer_cast<GuestSpecial>(Shipped("guestspecial"));
    ASSERT_NE(lesson, nullptr);
    lesson->specialGroup = Group("Guests");
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'guestspecial' waiting for start") > 0; }));
    RunFrames(3);
    auto& delivery = Get<UnitsDeliveryView>();
    EXPECT_FALSE(delivery.SpawnProbableUnits()) << "held back while the predecessor runs";

    TutorialController& tutorial = *Tutorial();
    tutorial.Finish(tutorial.TryStart("upgrade"), 0);
    RunFrames(3);
    EXPECT_TRUE(delivery.SpawnProbableUnits());
    EXPECT_FALSE(delivery.UseProbability()) << "without the roll while it waits for its trigger";

    UnitsController& units = Get<UnitsController>();
    const UnitId* visitor = nullptr;
    const UnitId* guest = nullptr;
    ASSERT_TRUE(UnitIds::TryGet("Visitor", visitor));
    ASSERT_TRUE(UnitIds::TryGet("Guest", guest));
    units.Add(visitor, false);
    RunFrames(3);
    EXPECT_EQ(lesson->SpecialUnitView(), nullptr) << "a visitor is no special guest";
    units.Add(guest, true);
    ASSERT_TRUE(RunUntil([&] { return lesson->SpecialUnitView() != nullptr; }, 10));
    UnitView* special = lesson->SpecialUnitView();
    special->SpawnHome();
    EXPECT_EQ(Logged("Tutorial Scenario 'guestspecial' is starting"), 0u);
    ModuleView* home = special->HomeModule();
    ASSERT_NE(home, nullptr);
    ModuleView* elsewhere = nullptr;
    for (ModuleView* room : Get<LocationView>().ModuleViews())
        if (room != home && !elsewhere) elsewhere = room;
    ASSERT_NE(elsewhere, nullptr);
    special->Go(elsewhere);
    RunFrames(3);
    EXPECT_EQ(Logged("Tutorial Scenario 'guestspecial' is starting"), 0u) << "a move elsewhere";
    special->GoHome();
    ASSERT_TRUE(RunUntil([&] { return Find<CutsceneModal>() != nullptr; }, 10));
    EXPECT_FALSE(HudActive());
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }, 120));
    EXPECT_EQ(Find<CutsceneModal>(), nullptr);
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("guestspecial"); }));
    RunFrames(2);
    EXPECT_TRUE(HudActive());
    EXPECT_TRUE(delivery.SpawnProbableUnits());
    EXPECT_TRUE(delivery.UseProbability()) << "the roll again after the lesson";
}

// The garden event runs only in its event location: anywhere else nothing is switched off and it stays
// unfinished.
TEST_F(LessonsBattleTest, TheGardenEventElsewhereDoesNothing) {
    Start();
    auto lesson = std::dynamic_pointer_cast<GardenEvent>(Shipped("gardenEvent"));
    ASSERT_NE(lesson, nullptr);
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return Logged("Tutorial Scenario 'gardenEvent' waiting for start") > 0; }));
    RunFrames(60);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    EXPECT_TRUE(Get<GarbageController>().IsEnabled());
    EXPECT_TRUE(Get<GiftController>().IsEnabled());
    EXPECT_TRUE(Bank().Enabled());
    EXPECT_FALSE(IsFinished("gardenEvent"));
    EXPECT_EQ(Logged("Tutorial Scenario 'gardenEvent' is starting"), 0u);
}

// In its event location (the clinic, for this test) the game stands still while its story is told, the
// bank, the gift and garbage stay off until its clean-up, and it is recorded only after its last message.
TEST_F(LessonsBattleTest, TheGardenEventTellsItsStoryInItsLocation) {
    Start();
    auto lesson = std::dynamic_pointer_cast<GardenEvent>(Shipped("gardenEvent"));
    ASSERT_NE(lesson, nullptr);
    const LocationId* clinic = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", clinic));
    lesson->eventLocationId = clinic;
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    RunFrames(2);
    EXPECT_DOUBLE_EQ(TimeScale(), 0.0);
    EXPECT_FALSE(HudActive());
    EXPECT_FALSE(Get<GarbageController>().IsEnabled());
    EXPECT_FALSE(Get<GiftController>().IsEnabled());
    EXPECT_FALSE(Bank().Enabled());
    TapMessages(GardenEvent::LastMessage);
    EXPECT_FALSE(IsFinished("gardenEvent"));
    EXPECT_FALSE(Get<GarbageController>().IsEnabled());
    EXPECT_FALSE(Get<GiftController>().IsEnabled());
    TapThroughSpeech();
    ASSERT_TRUE(RunUntil([&] { return IsFinished("gardenEvent"); }));
    RunFrames(2);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_TRUE(HudActive());
    EXPECT_TRUE(Get<GarbageController>().IsEnabled());
    EXPECT_TRUE(Get<GiftController>().IsEnabled());
    EXPECT_TRUE(Bank().Enabled());
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}

// A story cut short leaves the lesson unfinished and gives the clinic back: its screens, the time, the bank
// and garbage.
TEST_F(LessonsBattleTest, ACancelledGardenStoryGivesTheClinicBack) {
    Start();
    auto lesson = std::dynamic_pointer_cast<GardenEvent>(Shipped("gardenEvent"));
    ASSERT_NE(lesson, nullptr);
    const LocationId* clinic = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", clinic));
    lesson->eventLocationId = clinic;
    UseLessons({lesson});
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    TapMessages(1);
    EXPECT_FALSE(HudActive());
    lesson->ScenarioCancel();
    RunFrames(3);
    EXPECT_EQ(Find<TutorialSpeechModal>(), nullptr);
    EXPECT_DOUBLE_EQ(TimeScale(), 1.0);
    EXPECT_TRUE(HudActive());
    EXPECT_TRUE(Get<GarbageController>().IsEnabled());
    EXPECT_TRUE(Get<GiftController>().IsEnabled());
    EXPECT_TRUE(Bank().Enabled());
    EXPECT_FALSE(IsFinished("gardenEvent"));
}

// Quitting the game while the special guest's lesson waits for its turn and the garden's story is told:
// their clean-ups run after the UI scope has gone and must leave its services alone.
TEST_F(LessonsBattleTest, TheGameQuitsInTheMiddleOfTheLessons) {
    Start();
    auto special = std::dynamic_pointer_cast<GuestSpecial>(Shipped("guestspecial"));
    auto garden = std::dynamic_pointer_cast<GardenEvent>(Shipped("gardenEvent"));
    ASSERT_NE(special, nullptr);
    ASSERT_NE(garden, nullptr);
    const LocationId* clinic = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", clinic));
    garden->eventLocationId = clinic;
    UseLessons({special, garden});
    ASSERT_TRUE(RunUntil([&] { return Find<TutorialSpeechModal>() != nullptr; }));
    ASSERT_TRUE(special->IsRunning() || Logged("Tutorial Scenario 'guestspecial' waiting for start") > 0);
    RunFrames(2);
    driver.reset();
    game.reset();
    window.reset();
    host.reset();
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "Exception while executing"), 0u);
}
