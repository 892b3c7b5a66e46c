/*
 * Checks how a usable module hands out its slots and moves the uses on them forward with the game
 * clock. An actor takes a slot and receives a usage; the usage runs once it is active and the
 * module's interaction mode allows it, and each clock tick adds game seconds to its duration and
 * updates its progress. The modes differ in who has to be present and in who shares progress with
 * whom. Time passes only through explicit ticks, so every expected value can be worked out from
 * the number of ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "core/time/TimeInfo.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "logic/modules/ModulesTreeFixture.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/interaction/ActorFilters.h"
#include "scene/interaction/AnimatorControllerBase.h"
#include "scene/interaction/InteractionFixture.h"
#include "scene/modules/IModuleView.h"
#include "scene/modules/QueueView.h"
#include "scene/modules/UsableModule.h"
#include "scene/modules/UsageCounter.h"

namespace bw::test {
namespace {

// Stands for the location's module view: the view of one module controller.
class TestModuleView final : public engine::Component, public IModuleView {
public:
    // Empty until a test binds it, and the module counts as not owned for as long. Tests may
    // exchange it later to put another module behind the same view.
    ModuleController* module = nullptr;
    ModuleController* Module() const override { return module; }
    bool IsOwned() const override { return module != nullptr && module->IsOwned(); }
};

void BindView(TestModuleView& view, ModuleController& module) {
    view.module = &module;
}

// A bed of the town (owned, with the params "Comfort" as its usage duration and "Patients" as its use
// count) made usable, on the town's clock stepped by hand: 0.2 s steps at time speed 60 add 12 game
// seconds each.
class UsableModuleTest : public ModulesTreeFixture {
protected:
    // The root is initialised before the bed. The bed must be owned, since slots of a module that
    // is not owned are refused. The scope offers the clock alone, which is what the usable module
    // gets injected.
    UsableModuleTest() {
        tree->RootModule().PostInit({});
        bed.PostInit({});
        if (!bed.IsOwned()) bed.Upgrade();
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*clock);
        scope = builder.Build("Scene");
    }

    // Configures and injects the module while its object is inactive, so that it wakes complete.
    // The view is bound after waking and the frame then runs the starts. Without withParam it
    // names a param the bed does not have, to test the missing case.
    UsableModule& Make(InteractionMode mode, size_t slots, double seconds = 120, bool withParam = true) {
        SetDuration(seconds);
        auto& object = world.CreateObject("Bed");
        object.SetActive(false);
        view = &object.AddComponent<TestModuleView>();
        usable = &object.AddComponent<UsableModule>();
        usable->mode = mode;
        usable->usageDurationParam = withParam ? Param("Comfort") : Param("Orphan");
        usable->activities.resize(slots);
        scope->Inject(*usable);
        object.SetActive(true);
        BindView(*view, bed);
        frames.Frame();
        return *usable;
    }
    void SetDuration(double seconds) { ParamOf("Comfort").SetValue(seconds); }
    IParam& ParamOf(const char* name) {
        IParam* param = nullptr;
        EXPECT_TRUE(bed.TryGetParam(Param(name), param)) << name;
        return *param;
    }

    // A new actor on each call, so two uses are never taken by the same one.
    TestActor& Actor() { return world.CreateObject("Actor").AddComponent<TestActor>(); }

    // An actor takes a slot and, when asked, starts performing on it.
    std::shared_ptr<Usage> Use(bool active = true) {
        // Returns null when no slot was given, besides failing the expectation. With active false
        // the slot is taken but the use does not run yet.
        std::shared_ptr<Usage> usage;
        EXPECT_TRUE(usable->TryStartAction(Actor(), Picking::Fast, usage));
        if (usage && active) usage->IsActive().SetValue(true);
        return usage;
    }
    // At normal speed a tick is worth 0.2 * 60 = 12 game seconds, so a use of 120 takes ten ticks.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) clock->FixedTick();
    }
    static float ProgressOf(const std::shared_ptr<Usage>& usage) { return usage->Progress().Value(); }

    ModuleController& bed = Add("Bed", 0, nullptr, {Param("Comfort"), Param("Patients")});
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    TimeInfo timeInfo;
    LocationTimeSlot timeSlot;
    BroadcastMessenger<GameMessage> messages;
    // Holds references to the members above it, so it is declared after them and goes before them.
    std::unique_ptr<ScheduleController> clock = std::make_unique<ScheduleController>(
        *schedule, timeSlot, Location("Town"), timeInfo, tree->RootModule(), messages, 0.2f);
    std::unique_ptr<engine::Container> scope;
    // This and the next pointer refer to the module made last; Use() works on that one.
    TestModuleView* view = nullptr;
    UsableModule* usable = nullptr;
    engine::ScopedCapture log;
};

TEST_F(UsableModuleTest, ASoloUsageCompletesAfterItsGameSecondsAndStaysComplete) {
    Make(InteractionMode::Solo, 1);
    auto usage = Use();
    EXPECT_TRUE(usable->InProgress().Value());
    // 5 * 12 = 60 of 120 game seconds is half of the use.
    Ticks(5);
    EXPECT_FLOAT_EQ(ProgressOf(usage), 0.5f);
    EXPECT_TRUE(usage->InProgress().Value());
    Ticks(5);
    EXPECT_FLOAT_EQ(ProgressOf(usage), 1.0f);
    EXPECT_TRUE(ActionExtensions::IsComplete(*usage));
    Ticks(3);
    EXPECT_FLOAT_EQ(ProgressOf(usage), 1.0f);
    // Progress stops at 1, but the duration keeps counting while the actor stays active: 13 ticks
    // * 12 = 156 seconds.
    EXPECT_EQ(usage->Duration().Value(), engine::TimeSpan::FromSeconds(156));
}

// The expected count is seconds / (12 * timeScale): 120 / 12 = 10 ticks at normal speed and 120 /
// 24 = 5 at double speed. A length of zero completes at the first tick, with no division by zero.
struct SpeedCase {
    const char* name;
    float timeScale;
    double seconds;
    int ticksToComplete;  // -1: never within 40 ticks
};

class UsageSpeeds : public UsableModuleTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(UsageSpeeds, FollowTheClock) {
    const SpeedCase& c = GetParam();
    Make(InteractionMode::Solo, 1, c.seconds);
    clock->SetTimeScale(c.timeScale);
    auto usage = Use();
    int ticks = 0;
    // The limit of 40 ends the loop for the stopped clock, whose use would never complete.
    while (!ActionExtensions::IsComplete(*usage) && ticks < 40) {
        Ticks(1);
        ++ticks;
    }
    EXPECT_EQ(ActionExtensions::IsComplete(*usage) ? ticks : -1, c.ticksToComplete);
    if (c.ticksToComplete < 0) {
        EXPECT_FLOAT_EQ(ProgressOf(usage), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UsageSpeeds,
                         testing::Values(SpeedCase{"NormalSpeed", 1, 120, 10},
                                         SpeedCase{"DoubleSpeedHalvesTheUse", 2, 120, 5},
                                         SpeedCase{"StoppedClockFreezesIt", 0, 120, -1},
                                         SpeedCase{"NoLengthCompletesAtTheFirstTick", 1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsableModuleTest, ACollectiveModuleWaitsForEveryPlaceThenAdvancesThemTogether) {
    Make(InteractionMode::Collective, 2);
    auto first = Use();
    // One of the two places is empty, so neither the module nor the waiting use moves.
    Ticks(3);
    EXPECT_FALSE(usable->InProgress().Value());
    EXPECT_TRUE(usable->IsWaitingCompanion());
    EXPECT_FLOAT_EQ(ProgressOf(first), 0);
    auto second = Use(false);
    // A taken place is not enough: the second actor is there but not active, and the ticks still
    // add nothing.
    Ticks(1);
    EXPECT_FLOAT_EQ(ProgressOf(first), 0);
    second->IsActive().SetValue(true);
    // Activating the last missing use puts all of them in progress at once, before any tick.
    EXPECT_TRUE(first->InProgress().Value());
    Ticks(2);
    EXPECT_FLOAT_EQ(ProgressOf(first), 0.2f);
    EXPECT_FLOAT_EQ(ProgressOf(second), 0.2f);
    // The companions include the usage's own actor and come in the order of the slots.
    EXPECT_EQ(second->Companions(), (std::vector<IActorView*>{&first->ActorView(), &second->ActorView()}));

    // The actor walks away: its usage starts again from nothing, and the module stops.
    first->IsActive().SetValue(false);
    EXPECT_FLOAT_EQ(ProgressOf(first), 0);
    EXPECT_EQ(first->Duration().Value(), engine::TimeSpan::Zero());
    // One inactive place stops the whole module. The remaining use keeps its 0.2 and waits, while
    // the one that left is reset.
    EXPECT_FALSE(second->InProgress().Value());
    Ticks(2);
    EXPECT_FLOAT_EQ(ProgressOf(second), 0.2f);
    first->IsActive().SetValue(true);
    Ticks(1);
    // The two go on from where each stood: 0 + 12 / 120 = 0.1 and 0.2 + 0.1 = 0.3.
    EXPECT_FLOAT_EQ(ProgressOf(first), 0.1f);
    EXPECT_FLOAT_EQ(ProgressOf(second), 0.3f);
}

TEST_F(UsableModuleTest, ATickThatStopsTheModuleAppliesNothingMoreAndNoTickFollows) {
    Make(InteractionMode::Collective, 2);
    auto first = Use();
    auto second = Use();
    // The first actor leaves as soon as its usage moves.
    auto leaving =
        first->Progress().OnChanged().Subscribe([&](const float&) { first->IsActive().SetValue(false); });
    // The first use moves and its listener switches it off in the middle of the tick. The module
    // has to notice before it reaches the second use, which must not receive its 12 seconds.
    Ticks(1);
    EXPECT_FALSE(usable->InProgress().Value());
    EXPECT_FLOAT_EQ(ProgressOf(second), 0);
    EXPECT_EQ(second->Duration().Value(), engine::TimeSpan::Zero());
    // Later ticks would reach the second use if the module had stayed subscribed to the clock
    // after stopping.
    Ticks(3);
    EXPECT_EQ(second->Duration().Value(), engine::TimeSpan::Zero());
}

TEST_F(UsableModuleTest, AHostServesTheWaitingClientsOneAfterTheOther) {
    Make(InteractionMode::FirstServesOther, 4);
    // Clients come first, the host's place admitting nobody meanwhile: with no host nobody advances.
    std::vector<std::shared_ptr<Usage>> clients;
    // An empty "or" filter admits nobody, so the clients fill slots 1 to 3 and the host's slot 0
    // stays free.
    usable->activities[0].filter = std::make_unique<ActorOr>();
    for (int i = 0; i < 3; ++i) clients.push_back(Use());
    Ticks(3);
    for (const auto& client : clients) EXPECT_FLOAT_EQ(ProgressOf(client), 0);
    EXPECT_TRUE(usable->IsWaitingCompanion());

    // Without a filter slot 0 admits anyone, and it is the one place left for the host.
    usable->activities[0].filter.reset();
    auto host = Use();
    std::vector<float> hostProgress;
    for (size_t served = 0; served < clients.size(); ++served) {
        // Ten ticks are one full use of 120 seconds, spent on a single client while the others
        // wait.
        Ticks(10);
        ASSERT_TRUE(ActionExtensions::IsComplete(*clients[served])) << served;
        hostProgress.push_back(ProgressOf(host));
        // The served client's actor ends its use and goes.
        clients[served]->IsActive().SetValue(false);
        // Releasing the usage frees the slot, and the host turns to the next waiting client.
        clients[served].reset();
    }
    ASSERT_EQ(hostProgress.size(), 3u);
    // The host's progress is the clients served over all it has had: 1/3, 2/3, 3/3. Clients that
    // have gone still count, otherwise the total would shrink with each departure.
    EXPECT_NEAR(hostProgress[0], 1.0f / 3, 1e-6);
    EXPECT_NEAR(hostProgress[1], 2.0f / 3, 1e-6);
    EXPECT_NEAR(hostProgress[2], 1.0f, 1e-6);
}

TEST_F(UsableModuleTest, AClientArrivingDuringTheServiceEnlargesTheServedCount) {
    Make(InteractionMode::FirstServesOther, 3);
    auto host = Use();
    auto first = Use();
    Ticks(5);
    // With a single client the host's progress equals the client's: 60 / 120 = 0.5.
    EXPECT_FLOAT_EQ(ProgressOf(host), 0.5f);
    auto second = Use();
    Ticks(1);
    // Two waiting now: the first client's 0.6 is the first of two.
    EXPECT_NEAR(ProgressOf(host), 0.3f, 1e-6);
    EXPECT_NEAR(ProgressOf(first), 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(ProgressOf(second), 0);
}

TEST_F(UsableModuleTest, PairsShareOneDurationAndMayPassOne) {
    // Slots 0 and 1 form a pair, as do 2 and 3, and slot 4 has no partner. A length of 100 is no
    // multiple of the 12 second tick, so the use overshoots its end.
    Make(InteractionMode::OddServesEven, 5, 100);
    auto server = Use();
    auto served = Use(false);
    // A duration the served use had beforehand is not kept: after one tick both show 12, not 42.
    served->Duration().SetValue(engine::TimeSpan::FromSeconds(30));
    served->IsActive().SetValue(true);
    auto lonely = Use();  // slot 2, its partner's slot empty
    Ticks(1);
    EXPECT_EQ(server->Duration().Value(), engine::TimeSpan::FromSeconds(12));
    EXPECT_EQ(served->Duration().Value(), engine::TimeSpan::FromSeconds(12));
    EXPECT_FLOAT_EQ(ProgressOf(lonely), 0);
    EXPECT_FALSE(lonely->InProgress().Value());
    Ticks(8);
    // Nine ticks make 108 of 100 seconds. Unlike a solo use, a pair is not held at 1.
    EXPECT_NEAR(ProgressOf(server), 1.08f, 1e-6);
    EXPECT_NEAR(ProgressOf(served), 1.08f, 1e-6);
    Ticks(1);
    // Past its full length the pair is out of progress, so the tenth tick adds nothing.
    EXPECT_FALSE(server->InProgress().Value());
    EXPECT_NEAR(ProgressOf(server), 1.08f, 1e-6);
}

TEST_F(UsableModuleTest, AServedPlaceIsOfferedOnlyWhileItsServerIsTaken) {
    Make(InteractionMode::OddServesEven, 3);
    // Only the served places admit this actor (an empty "or" admits nobody): none is offered while the
    // servers are free.
    TestActor& patient = Actor();
    usable->activities[0].filter = std::make_unique<ActorOr>();
    usable->activities[2].filter = std::make_unique<ActorOr>();
    std::shared_ptr<Usage> usage;
    EXPECT_FALSE(usable->TryStartAction(patient, Picking::Nearest, usage));
    // Slot 0 is opened just long enough for the doctor to take it, then closed again, so the
    // patient can get nothing but a served place.
    usable->activities[0].filter.reset();
    auto doctor = Use(false);
    usable->activities[0].filter = std::make_unique<ActorOr>();
    // The doctor is not active, yet slot 1 is offered: the server's place being taken is enough.
    EXPECT_TRUE(usable->TryStartAction(patient, Picking::Fast, usage));
    int index = -1;
    usable->TryGet(*usage, index);
    EXPECT_EQ(index, 1);
    // The fifth-like trailing place is offered as a server.
    usable->activities[2].filter.reset();
    std::shared_ptr<Usage> trailing;
    // Slot 2 would serve slot 3, which does not exist. It is still offered, since a server's place
    // does not depend on a partner.
    EXPECT_TRUE(usable->TryStartAction(Actor(), Picking::Fast, trailing));
}

TEST_F(UsableModuleTest, WithoutItsDurationParamTheModuleSaysSoAtEveryStartAndNeverAdvances) {
    Make(InteractionMode::Solo, 1, 120, false);
    // With the param missing the module reports a length of 60 seconds, although its uses do not
    // advance.
    EXPECT_EQ(usable->UsageDuration(), engine::TimeSpan::FromSeconds(60));
    auto usage = Use();
    Ticks(20);
    EXPECT_FLOAT_EQ(ProgressOf(usage), 0);
    // Stopping and starting again makes the second start. The 20 ticks before it log nothing, so
    // the count of 2 is one error for each start.
    usage->IsActive().SetValue(false);
    usage->IsActive().SetValue(true);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "param 'Orphan' is not reachable"), 2u);
}

TEST_F(UsableModuleTest, AUsageLastsItsParamInRealSecondsForTheAnimators) {
    Make(InteractionMode::Solo, 1, 120);
    // 120 game seconds at time speed 60.
    EXPECT_FLOAT_EQ(usable->activities[0].Duration(), 2);
    EXPECT_EQ(usable->UsageDuration(), engine::TimeSpan::FromSeconds(120));
    clock->SetTimeScale(2);
    // At double time scale 120 game seconds pass in 120 / (60 * 2) = 1 real second. The length in
    // game seconds does not change with the scale.
    EXPECT_FLOAT_EQ(usable->activities[0].Duration(), 1);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 0.25f;
    // The speed is the clip's length over the use's real length, 0.25 / 1 = 0.25, so the short
    // clip is slowed down to fill the whole use.
    EXPECT_FLOAT_EQ(AnimatorControllerBase::ActionSpeed(*clip, usable->activities[0].Duration()), 0.25f);
}

TEST_F(UsableModuleTest, OnlyAnOwnedModuleIsUsed) {
    Make(InteractionMode::Solo, 1);
    // A bed in a room not built yet.
    ModuleController& room = Add("Room", 0);
    // A child of the room, which is itself not built, so the bed starts out not owned.
    ModuleController& lockedBed = Add("Bed", 1, &room);
    room.PostInit({});
    lockedBed.PostInit({});
    ASSERT_FALSE(lockedBed.IsOwned());
    // The usable module stays as it was made for the owned bed; exchanging the module behind the
    // view is enough for the slot to be refused.
    view->module = &lockedBed;
    std::shared_ptr<Usage> usage;
    EXPECT_FALSE(usable->TryStartAction(Actor(), Picking::Fast, usage));
}

TEST_F(UsableModuleTest, TheCounterCountsEveryEndedUsageAndTheLinesKnowTheModule) {
    // The setup of Make() is repeated here because the counter and the queues of the slots must be
    // in place before the object wakes.
    auto& lineObject = world.CreateObject("Line");
    auto& queue = lineObject.AddComponent<QueueView>();
    SetDuration(120);
    auto& object = world.CreateObject("Bed");
    object.SetActive(false);
    view = &object.AddComponent<TestModuleView>();
    usable = &object.AddComponent<UsableModule>();
    auto& counter = object.AddComponent<UsageCounter>();
    counter.useCountParamId = Param("Patients");
    usable->mode = InteractionMode::Solo;
    usable->usageDurationParam = Param("Comfort");
    usable->activities.resize(2);
    usable->activities[0].queue = engine::Handle<QueueView>(queue);
    usable->activities[1].queue = engine::Handle<QueueView>(queue);
    scope->Inject(*usable);
    object.SetActive(true);
    BindView(*view, bed);
    frames.Frame();
    // The module registers once for each slot that names the line, so two slots give two entries.
    EXPECT_EQ(queue.Usables(), (std::vector<UsableModule*>{usable, usable}));

    auto finished = Use();
    Ticks(10);
    finished->IsActive().SetValue(false);
    finished.reset();
    auto abandoned = Use();
    // Given up before a single tick. It counts as a use like the completed one, which makes 2.
    abandoned->Dispose();
    EXPECT_DOUBLE_EQ(ParamOf("Patients").Value(), 2);
}

TEST_F(UsableModuleTest, LinesOfferTheirModulesHighestWeightFirst) {
    auto& queue = world.CreateObject("Line").AddComponent<QueueView>();
    std::vector<UsableModule*> modules;
    for (int i = 0; i < 4; ++i) modules.push_back(&world.CreateObject("Module").AddComponent<UsableModule>());
    // The weights 5, 2, 9, 5 give the order 9, 5, 5, 2. Of the two equal ones the module
    // registered later stands first, so modules[3] comes before modules[0].
    queue.RegisterUsable(engine::Handle<UsableModule>(*modules[0]), 5);
    queue.RegisterUsable(engine::Handle<UsableModule>(*modules[1]), 2);
    queue.RegisterUsable(engine::Handle<UsableModule>(*modules[2]), 9);
    queue.RegisterUsable(engine::Handle<UsableModule>(*modules[3]), 5);
    EXPECT_EQ(queue.Usables(), (std::vector<UsableModule*>{modules[2], modules[3], modules[0], modules[1]}));
    world.Destroy(modules[2]->Object());
    // The list drops a destroyed module by itself, with no call to unregister it, and the others
    // keep their order.
    frames.Frame();
    EXPECT_EQ(queue.Usables(), (std::vector<UsableModule*>{modules[3], modules[0], modules[1]}));
}

}  // namespace
}  // namespace bw::test
