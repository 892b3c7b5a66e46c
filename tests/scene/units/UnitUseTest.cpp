/*
 * Drives a unit's body through the use of beds: walking to a slot, cycling there, being cancelled
 * or destroyed on the way, failing to reach the place, and waiting in a line for a taken bed. Each
 * test starts the scene, gives the body a verb and runs frames until a condition holds or a limit
 * is reached. The outcome is read from the body's current action, the actions running on the bed,
 * the tickets in the line, the log and the counted start and finish events. The cancel cases run
 * one test body over each phase, once for Cancel and once for a later verb.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scene/interaction/ActionExtensions.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

class UnitUse : public UnitBodiesFixture {
protected:
    // Counts the body's use cycles.
    void Listen(UnitView& body) {
        // The fixture has one pair of subscriptions and counters, so it listens to one body in a
        // test; a second call would replace both subscriptions.
        starting = body.OnUsageStart.Subscribe([this](UsableModule*) { ++starts; });
        finishing = body.OnUsageFinish.Subscribe([this](UsableModule*) { ++finishes; });
    }
    // Null when the body has no action or when its action is not a usage.
    Usage* UsageOf(UnitView& body) { return dynamic_cast<Usage*>(body.ActionValue()); }
    // The usage exists from the moment the verb is accepted, while the unit is still walking, so
    // its presence alone is not enough. This is also false between two cycles, when the usage is
    // inactive.
    bool Arrived(UnitView& body) {
        const Usage* usage = UsageOf(body);
        return usage && usage->IsActive().Value();
    }

    int starts = 0;
    int finishes = 0;
    engine::Subscription starting;
    engine::Subscription finishing;
};

TEST_F(UnitUse, AUnitWalksRoundTheWallAndUsesCycleAfterCycle) {
    Start();
    UnitView& body = Patient();
    Listen(body);
    ASSERT_TRUE(body.TryUse(Usable(farBed), MoveSpeed::Walk));
    // Sampled each frame, because the detour cannot be seen from the end position.
    float furthest = 0;
    ASSERT_TRUE(FramesUntil([&] {
        furthest = std::max(furthest, PositionOf(body).z);
        return Arrived(body);
    })) << "the use starts at the place";
    EXPECT_GT(furthest, 7.0f) << "the way goes round the end of the wall";
    EXPECT_LT(
        glm::distance(PositionOf(body), Usable(farBed).activities[0].Place()->GetTransform().Position()),
        0.01f);
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 4) << "the walk's speed ends on arrival";
    EXPECT_EQ(starts, 1);

    // Kept to show that later cycles go on with the same object instead of starting a new action.
    Usage* usage = UsageOf(body);
    ASSERT_TRUE(FramesUntil([&] { return finishes == 1; }, 40));
    EXPECT_FALSE(usage->IsActive().Value());
    EXPECT_FLOAT_EQ(usage->Progress().Value(), 0) << "a cycle ends inactive, back at the start";
    ASSERT_TRUE(FramesUntil([&] { return starts == 2; }, 3)) << "the next cycle a fixed step later";
    ASSERT_TRUE(FramesUntil([&] { return finishes == 2; }, 40));
    EXPECT_EQ(UsageOf(body), usage) << "one usage for every cycle";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "start use Bed_1"));
    // The finish event is raised at the end of each cycle, but this message belongs to the end of
    // the whole usage, which is still running after two cycles.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Information, "finish use"));
}

TEST_F(UnitUse, ReuseOnCompleteStaysAtThePlaceWithoutFinishing) {
    Start();
    UnitView& body = Patient();
    Listen(body);
    ASSERT_TRUE(body.TryUse(Usable(bed), MoveSpeed::Run, true));
    ASSERT_TRUE(FramesUntil([&] { return Arrived(body); }));
    // As long as the test above allows a cycle to finish, so a finish would have been counted by
    // now.
    Frames(40);
    ASSERT_NE(UsageOf(body), nullptr);
    EXPECT_TRUE(ActionExtensions::IsComplete(*UsageOf(body)));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 0);
}

// The moment at which the behaviour is interrupted: on the way, during a cycle, or with a ticket
// in the line.
enum class Phase { Walk, Use, Queue };

struct CancelCase {
    const char* name;
    Phase phase;
    // How the behaviour is cancelled: the body's Cancel, or a later verb.
    bool byVerb;
};

class UnitCancel : public UnitUse, public testing::WithParamInterface<CancelCase> {};

TEST_P(UnitCancel, RestoresSpeedAndActionAndRaisesNoFinish) {
    const CancelCase& c = GetParam();
    Start();
    UnitView& body = Patient();
    Listen(body);
    // The speed to restore is the one set here, not the 4 at which the use below runs.
    body.SetMoveSpeed(MoveSpeed::Walk);
    const float speed = body.AgentSpeed();
    if (c.phase == Phase::Queue) {
        ASSERT_TRUE(body.TryQueue(ModulesFixture::Module("Bed")));
        Frames(10);
        ASSERT_EQ(line->TicketCount(), 1u);
    } else {
        ASSERT_TRUE(body.TryUse(Usable(farBed), MoveSpeed::Run));
        EXPECT_FLOAT_EQ(body.AgentSpeed(), 4);
        if (c.phase == Phase::Use) {
            ASSERT_TRUE(FramesUntil([&] { return Arrived(body); }));
            Frames(3);
        } else {
            Frames(10);
            ASSERT_FALSE(Arrived(body)) << "still walking";
        }
    }
    // Weak, so that the test itself does not keep the action alive. If a queued body has no
    // action, lock() gives null and expired() holds from the start.
    std::weak_ptr<IAction> action = body.Action().Value();

    if (c.byVerb) {
        ASSERT_TRUE(body.TryUse(Usable(otherBed)));
        EXPECT_EQ(body.CurrentUsable(), &Usable(otherBed));
    } else {
        body.Cancel();
        EXPECT_EQ(body.ActionValue(), nullptr) << "the current action is cleared at once";
        EXPECT_EQ(body.CurrentUsable(), nullptr);
    }
    EXPECT_FLOAT_EQ(body.AgentSpeed(), speed) << "the speed is back at once";
    // The strong reference lives only inside this block; held any longer, it would make the expiry
    // check below fail.
    if (auto ended = action.lock()) {
        EXPECT_TRUE(ended->IsDisposed().Value()) << "the usage has ended";
    }
    EXPECT_TRUE(Usable(farBed).RunningActions().empty()) << "the slot is free";
    EXPECT_EQ(line->TicketCount(), 0u);
    // In the cases by verb the unit spends these frames heading for the other bed, and the start
    // count must not rise in that time either.
    Frames(60);
    EXPECT_TRUE(action.expired()) << "and nobody holds it";
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(starts, c.phase == Phase::Use ? 1 : 0) << "and nothing else starts";
    // Only a plain Cancel leaves the unit with nowhere to go; after a verb the agent has a new
    // destination.
    if (!c.byVerb) {
        engine::NavAgent* agent = body.Agent()->Agent();
        EXPECT_LT(glm::distance(agent->Destination(), agent->NextPosition()), 0.1f) << "it stops where it is";
        EXPECT_FLOAT_EQ(body.AgentSpeed(), speed);
    }
}

// The last argument names each case after its `name` field, giving for example
// Phases/UnitCancel.RestoresSpeedAndActionAndRaisesNoFinish/WalkByVerb. GoogleTest needs these
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Phases, UnitCancel,
    testing::Values(CancelCase{"Walk", Phase::Walk, false}, CancelCase{"Use", Phase::Use, false},
                    CancelCase{"Queue", Phase::Queue, false}, CancelCase{"WalkByVerb", Phase::Walk, true},
                    CancelCase{"UseByVerb", Phase::Use, true}, CancelCase{"QueueByVerb", Phase::Queue, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitUse, DestroyingABodyStopsItsUsageOnTheModule) {
    Start();
    UnitView& body = Patient();
    ASSERT_TRUE(body.TryUse(Usable(bed)));
    ASSERT_TRUE(FramesUntil([&] { return Arrived(body); }));
    // From here on only the bed and the log are looked at, since the body goes away with its unit.
    units->Remove(*body.Unit());
    Frame();
    EXPECT_TRUE(Usable(bed).RunningActions().empty());
    Frames(5);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "finish use Bed"));
}

TEST_F(UnitUse, AnUnreachablePlaceEndsTheUseAndSaysWhy) {
    Start();
    UnitView& body = Patient();
    Listen(body);
    // A slot on the island, where no path leads.
    Usable(farBed).activities[1].Place()->GetTransform().SetPosition({27, 0, 2});
    std::shared_ptr<Usage> first;
    // Holds the first slot, so that the use below has to pick the one on the island. It is
    // released right after, and the final check then finds an action only if the failed use left
    // one.
    ASSERT_TRUE(Usable(farBed).TryStartAction(body, Picking::Fast, first));
    ASSERT_TRUE(body.TryUse(Usable(farBed), Picking::Fast, MoveSpeed::Unchanged, false));
    first.reset();
    ASSERT_TRUE(FramesUntil([&] { return body.CurrentUsable() == nullptr; }, 300)) << "the walk has an end";
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "did not reach Bed_1"));
    EXPECT_TRUE(Usable(farBed).RunningActions().empty());
}

class UnitQueue : public UnitUse {
protected:
    // `first` uses the queued bed; `second` waits at the head of its line.
    void WaitBehind() {
        Start();
        first = &Patient();
        second = &Patient({2, 0, 6});
        ASSERT_TRUE(first->TryUse(Usable(bed)));
        ASSERT_TRUE(FramesUntil([&] { return Arrived(*first); }));
        Listen(*second);
        ASSERT_TRUE(second->TryQueue(ModulesFixture::Module("Bed")));
        ASSERT_TRUE(FramesUntil([&] { return glm::distance(PositionOf(*second), line->PlaceOf(0)) < 0.5f; }));
        Frames(30);
    }

    UnitView* first = nullptr;
    UnitView* second = nullptr;
};

TEST_F(UnitQueue, TheHeadOfTheLineWaitsInLineAndRetriesEveryHalfSecondOfScaledTime) {
    WaitBehind();
    EXPECT_EQ(second->CurrentUsable(), nullptr) << "waiting is no use";
    EXPECT_EQ(second->ActionValue(), nullptr);
    EXPECT_EQ(line->TicketCount(), 1u);
    EXPECT_LT(glm::distance(PositionOf(*second), line->PlaceOf(0)), 1.0f) << "it stays in line";

    frames.loop.GetTime().SetTimeScale(0.5);
    // The first unit leaves the bed for another: a unit standing at the slot would keep the next away.
    ASSERT_TRUE(first->TryUse(Usable(otherBed)));
    int waited = 0;
    // The cap ends the loop if the bed is never taken; the checks after it then fail instead of
    // hanging.
    while (second->CurrentUsable() == nullptr && waited < 200) {
        Frame();
        ++waited;
    }
    // A try every 0.5 s of scaled time: at half speed, within a second and a frame of real time.
    EXPECT_LE(waited * Step, 1.0 + Step);
    EXPECT_EQ(second->CurrentUsable(), &Usable(bed));
    EXPECT_EQ(line->TicketCount(), 0u) << "it leaves the line for the use";
    EXPECT_FLOAT_EQ(second->AgentSpeed(), second->SpeedParam()->Value()) << "it runs to the slot";
    // Back to normal speed, so that the run to the slot fits the frame limit.
    frames.loop.GetTime().SetTimeScale(1);
    ASSERT_TRUE(FramesUntil([&] { return Arrived(*second); }));
    EXPECT_EQ(starts, 1);
}

TEST_F(UnitQueue, AUnitFollowedWhileWaitingLeavesTheLineWithoutUsingAndStops) {
    WaitBehind();
    second->IsFollowed().SetValue(false);
    // Seen at the next try, at most half a second later.
    Frames(26);
    EXPECT_EQ(line->TicketCount(), 0u);
    first->Cancel();
    // More than twice the wait above, so a unit that was still in line would have tried again by
    // now.
    Frames(60);
    EXPECT_EQ(second->CurrentUsable(), nullptr);
    EXPECT_EQ(starts, 0);
    engine::NavAgent* agent = second->Agent()->Agent();
    EXPECT_LT(glm::distance(agent->Destination(), agent->NextPosition()), 0.1f);
}

}  // namespace
}  // namespace bw::test
