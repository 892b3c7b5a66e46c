/*
 * Checks how an interactable hands its activities to actors: which activity a picking chooses,
 * when a start is refused, who is told of starts and stops, and what frees a slot again. The tests
 * set the activities, start actions through TryStartAction and keep the returned shared_ptr,
 * because that pointer holds the slot: resetting it ends the action and frees the activity.
 * Picking is checked by a table of cases that first occupy some activities and then measure one
 * more start. The remaining tests cover listeners, disposal, destroyed actors and interactables,
 * injection and durations.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/interaction/ActorFilters.h"
#include "scene/interaction/InteractionFixture.h"

namespace bw::test {
namespace {

// Refuses every actor but the one it was made for.
class OnlyActor final : public IActorFilter {
public:
    // With the default nullptr the filter admits nobody, because the address of a real actor never
    // equals null. The picking table uses this to close an activity.
    explicit OnlyActor(IActorView* admitted = nullptr) : admitted(admitted) {}
    bool IsSatisfied(IActorView& actor) const override { return &actor == admitted; }
    std::string ToString() const override { return "Only"; }
    IActorView* admitted;
};

// Remembers the interactable of the scope it was injected from.
class InjectedFilter final : public IActorFilter, public engine::IInjectable {
public:
    bool IsSatisfied(IActorView&) const override { return true; }
    std::string ToString() const override { return "Injected"; }
    void Inject(engine::Container& container) override {
        // The stored pointer shows which scope ran the injection. It stays null if Inject never
        // reaches this filter, which is how a filter nested in a tree can be checked from outside.
        interactable = container.TryResolve<IInteractable>();
    }
    IInteractable* interactable = nullptr;
};

class InteractableTest : public testing::Test, public InteractionFixture {
protected:
    // Captures the log so that the tests can check that an exception thrown by a listener was
    // logged rather than passed on to the caller.
    engine::ScopedCapture log;
};

struct PickingCase {
    const char* name;
    Picking picking;
    // One activity per entry; nullopt makes an activity without a place of its own.
    std::vector<std::optional<glm::vec3>> places;
    glm::vec3 actor;
    // These are indices into `places`.
    std::vector<int> taken;  // started first, in this order, by other actors
    int expected;            // -1: refused
};

class PickingOrder : public InteractableTest, public testing::WithParamInterface<PickingCase> {};

TEST_P(PickingOrder, OffersTheFirstFreeActivityInItsOrder) {
    const PickingCase& c = GetParam();
    SetActivities(c.places);
    // Keeps the earlier actions alive until the test ends. If a pointer were dropped inside the
    // loop, its slot would be free again and the case would measure nothing.
    std::vector<std::shared_ptr<TestAction>> held;
    for (int index : c.taken) {
        // Fast takes the first free one, so taking them in order takes exactly these.
        for (auto& activity : interactable.activities) activity.filter = std::make_unique<OnlyActor>(nullptr);
        TestActor& other = Actor();
        // With the other filters admitting nobody, the start has to land on `index`. For taken {1,
        // 0} the first start gets activity 1, although Fast without filters would take 0.
        interactable.activities[static_cast<size_t>(index)].filter = std::make_unique<OnlyActor>(&other);
        // Adds an empty pointer for TryStartAction to fill in place, so the action is owned by
        // `held` from the start.
        held.emplace_back();
        ASSERT_TRUE(interactable.TryStartAction(other, Picking::Fast, held.back()));
    }
    // The closing filters must go before the measured start; otherwise it would be refused because
    // of them and not because of taken slots.
    for (auto& activity : interactable.activities) activity.filter.reset();

    std::shared_ptr<TestAction> action;
    const bool started = interactable.TryStartAction(Actor(c.actor), c.picking, action);
    EXPECT_EQ(started, c.expected >= 0);
    // IndexOf gives -1 for a null action, so a refused case also checks that the out pointer was
    // left empty.
    EXPECT_EQ(IndexOf(action), c.expected);
}

// Worked distances for Nearest: from an actor at the origin, places at x 9, 1 and -4 are 9, 1 and
// 4 away, so index 1 wins, and index 2 once 1 is taken. For the activity without a place, the
// actor at z 1 is 1 away from the interactable at the origin but about 6.4 from (5, 0, 5). In the
// case with heights, 3 up loses to 2 sideways; ignoring height would make the first place 0 away
// and give the wrong index.
INSTANTIATE_TEST_SUITE_P(
    Table, PickingOrder,
    testing::Values(
        PickingCase{
            "FastTakesArrayOrder", Picking::Fast, {glm::vec3{9, 0, 0}, glm::vec3{1, 0, 0}}, {}, {}, 0},
        PickingCase{"FastSkipsTaken", Picking::Fast, {glm::vec3{9, 0, 0}, glm::vec3{1, 0, 0}}, {}, {0}, 1},
        PickingCase{"UnknownValueActsAsFast",
                    static_cast<Picking>(7),
                    {glm::vec3{9, 0, 0}, glm::vec3{1, 0, 0}},
                    {},
                    {},
                    0},
        PickingCase{"NearestByDistance",
                    Picking::Nearest,
                    {glm::vec3{9, 0, 0}, glm::vec3{1, 0, 0}, glm::vec3{-4, 0, 0}},
                    {},
                    {},
                    1},
        PickingCase{"NearestSkipsTaken",
                    Picking::Nearest,
                    {glm::vec3{9, 0, 0}, glm::vec3{1, 0, 0}, glm::vec3{-4, 0, 0}},
                    {},
                    {1},
                    2},
        PickingCase{"NearestMeasuresAPlacelessActivityFromTheInteractable",
                    Picking::Nearest,
                    {glm::vec3{5, 0, 5}, std::nullopt},
                    {0, 0, 1},
                    {},
                    1},
        PickingCase{"NearestInThreeDimensions",
                    Picking::Nearest,
                    {glm::vec3{0, 3, 0}, glm::vec3{0, 0, -2}},
                    {},
                    {},
                    1},
        PickingCase{"NoActivities", Picking::Fast, {}, {}, {}, -1},
        PickingCase{"AllTakenFast", Picking::Fast, {glm::vec3{}, glm::vec3{}}, {}, {0, 1}, -1},
        PickingCase{"AllTakenNearest", Picking::Nearest, {glm::vec3{}, glm::vec3{}}, {}, {0, 1}, -1},
        PickingCase{"AllTakenRandom", Picking::Random, {glm::vec3{}, glm::vec3{}}, {}, {1, 0}, -1},
        PickingCase{
            "RandomWithOneFree", Picking::Random, {glm::vec3{}, glm::vec3{}, glm::vec3{}}, {}, {0, 2}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractableTest, RandomPickingFollowsTheSeededGeneratorAndReachesEveryActivity) {
    SetActivities({glm::vec3{}, glm::vec3{}, glm::vec3{}, glm::vec3{}});
    // Seeds the generator immediately before the start, so the pick depends on the seed alone.
    // `action` is local, so its slot is released when the lambda returns and the next call again
    // finds four free activities.
    auto firstPick = [&](uint64_t seed) {
        engine::Random::Seed(seed);
        std::shared_ptr<TestAction> action;
        EXPECT_TRUE(interactable.TryStartAction(Actor(), Picking::Random, action));
        return IndexOf(action);
    };
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 64; ++seed) {
        const int pick = firstPick(seed);
        // The same seed is used twice in a row. This comparison needs the first pick's slot to be
        // free again, or the second call could not repeat it.
        EXPECT_EQ(firstPick(seed), pick) << "seed " << seed;
        seen.insert(pick);
    }
    // The 64 seeds are fixed, so this check for reaching all four activities gives the same result
    // on each run and does not depend on luck.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(InteractableTest, AFilterThatRefusesTheActorHidesAFreeActivityFromEveryPicking) {
    SetActivities({glm::vec3{0, 0, 0}, glm::vec3{5, 0, 0}});
    TestActor& refused = Actor();
    TestActor& admitted = Actor();
    // Activity 0 is both first in the array and nearest to the refused actor, which stands at the
    // origin. Fast and Nearest would therefore choose it if the filter were ignored.
    interactable.activities[0].filter = std::make_unique<OnlyActor>(&admitted);
    for (Picking picking : {Picking::Fast, Picking::Random, Picking::Nearest}) {
        std::shared_ptr<TestAction> action;
        ASSERT_TRUE(interactable.TryStartAction(refused, picking, action));
        EXPECT_EQ(IndexOf(action), 1);
        // Frees activity 1 for the next picking, since it is the single one this actor may use.
        action.reset();
    }
    // Now both activities are free but closed to this actor, so the start fails and the out
    // pointer stays null.
    interactable.activities[1].filter = std::make_unique<OnlyActor>(&admitted);
    std::shared_ptr<TestAction> none;
    EXPECT_FALSE(interactable.TryStartAction(refused, Picking::Nearest, none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(InteractableTest, ActorsInTurnGetDifferentActivitiesAndAThirdIsRefused) {
    SetActivities({glm::vec3{}, glm::vec3{}});
    std::shared_ptr<IAction> first, second, third;
    // Goes through the interface, whose TryStartAction fills a shared_ptr<IAction> instead of the
    // concrete action type.
    IInteractable& through = interactable;
    EXPECT_TRUE(through.TryStartAction(Actor(), Picking::Fast, first));
    EXPECT_TRUE(through.TryStartAction(Actor(), Picking::Nearest, second));
    EXPECT_FALSE(through.TryStartAction(Actor(), Picking::Random, third));
    EXPECT_EQ(third, nullptr);
    // Info returns the activity by reference, so different addresses mean different activities.
    // Comparing contents would not do, as both activities are set up alike.
    EXPECT_NE(&first->Info(), &second->Info());
    // The running actions are listed in the order in which they were started, and the refused
    // third start left no entry.
    EXPECT_EQ(through.Actions(), (std::vector<IAction*>{first.get(), second.get()}));
}

TEST_F(InteractableTest, AStartIsRefusedWhileTheInteractableDoesNotAllowIt) {
    SetActivities({glm::vec3{}});
    // The one activity is free and has no filter, so this switch, read through AllowStartAction,
    // is the only reason for the refusal.
    interactable.allowStart = false;
    std::shared_ptr<TestAction> action;
    EXPECT_FALSE(interactable.TryStartAction(Actor(), Picking::Fast, action));
    EXPECT_TRUE(interactable.RunningActions().empty());
}

TEST_F(InteractableTest, AThrowingStartListenerIsLoggedAndTheStartStands) {
    SetActivities({glm::vec3{}});
    int later = 0;
    auto throwing =
        interactable.SubscribeActionStarted([](TestAction&) { throw std::runtime_error("boom"); });
    // A second listener beside the throwing one: its count of 1 shows that an exception in one
    // listener does not keep the other from being called.
    auto counting = interactable.SubscribeActionStarted([&](TestAction&) { ++later; });
    std::shared_ptr<TestAction> action;
    EXPECT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, action));
    ASSERT_NE(action, nullptr);
    // The start is not rolled back by the exception: the action is handed out and listed as
    // running.
    EXPECT_EQ(interactable.RunningActions(), std::vector<TestAction*>{action.get()});
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "boom"));
}

TEST_F(InteractableTest, ListeningWithTheRunningActionsCallsAtOnceAndForEveryLaterStart) {
    SetActivities({glm::vec3{}, glm::vec3{}, glm::vec3{}});
    std::shared_ptr<TestAction> a, b, c;
    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, a));
    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, b));
    std::vector<IAction*> heard;
    // The final `true` asks for the actions already running to be reported during this call,
    // before it returns.
    auto listening = interactable.ListenActionStart(
        [&](IAction& action) {
            heard.push_back(&action);
            // Throws on the first call alone, which is the report of `a`. That `b` is still heard
            // shows the replay goes on after an exception, and `c` shows that the subscription
            // survives it.
            if (heard.size() == 1) throw std::runtime_error("first");
        },
        true);
    EXPECT_EQ(heard, (std::vector<IAction*>{a.get(), b.get()}));
    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, c));
    EXPECT_EQ(heard, (std::vector<IAction*>{a.get(), b.get(), c.get()}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "first"));

    // Ends the listening. All three activities are taken at this point, so `c` must also be
    // released before another start can succeed; `heard` then stays at three entries.
    listening.Reset();
    c.reset();
    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, c));
    EXPECT_EQ(heard.size(), 3u);
    // A null listener yields an inactive subscription, even when the replay of running actions is
    // asked for.
    EXPECT_FALSE(interactable.ListenActionStart(nullptr, true).IsActive());
}

TEST_F(InteractableTest, DisposingFreesTheActivityThenDeactivatesThenMarksDisposedOnce) {
    SetActivities({glm::vec3{}});
    std::shared_ptr<TestAction> action;
    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, action));
    // The action must be active before it is disposed, or there would be no change to false to
    // record. This happens before the listeners are attached, so the change to true is not in
    // `order`.
    action->IsActive().SetValue(true);
    std::vector<std::string> order;
    auto stops = interactable.ListenActionStop([&](IAction& stopped) {
        // Records the active flag as it is at the moment of the stop. The value 1 proves that the
        // stop is announced before the action is deactivated.
        order.push_back(std::string("stop active=") + (stopped.IsActive().Value() ? "1" : "0"));
    });
    auto active = action->IsActive().OnChanged().Subscribe(
        [&](const bool& value) { order.push_back(std::string("active=") + (value ? "1" : "0")); });
    auto disposed =
        action->IsDisposed().OnChanged().Subscribe([&](const bool&) { order.push_back("disposed"); });

    action->Dispose();
    // A repeated Dispose must add nothing to `order`.
    action->Dispose();
    EXPECT_EQ(order, (std::vector<std::string>{"stop active=1", "active=0", "disposed"}));
    EXPECT_TRUE(interactable.RunningActions().empty());
    // A disposed action cannot be made active again: the assignment is ignored and the value stays
    // false.
    action->IsActive().SetValue(true);
    EXPECT_FALSE(action->IsActive().Value());
}

TEST_F(InteractableTest, ASlotIsReleasedWhenItsHolderLetsGoOrItsActorIsDestroyed) {
    SetActivities({glm::vec3{}});
    std::shared_ptr<TestAction> action;
    int stops = 0;
    auto counting = interactable.SubscribeActionStopped([&](TestAction&) { ++stops; });

    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, action));
    action.reset();  // the behaviour that held it ended
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(interactable.RunningActions().empty());

    TestActor& body = Actor();
    ASSERT_TRUE(interactable.TryStartAction(body, Picking::Fast, action));
    // The test still holds `action`, so this time the slot is released by the death of the actor
    // and not by a dropped pointer.
    world.Destroy(body.Object());
    Frame();
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(action->IsDisposed().Value());
    std::shared_ptr<TestAction> next;
    // The disposed action is still held here, yet its activity can be taken: disposal is enough to
    // free it.
    EXPECT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, next));
}

TEST_F(InteractableTest, AnActionOutlivingItsInteractableDisposesSafely) {
    SetActivities({glm::vec3{}});
    std::shared_ptr<TestAction> action;
    ASSERT_TRUE(interactable.TryStartAction(Actor(), Picking::Fast, action));
    world.Destroy(object);
    Frame();
    // The action does not keep its interactable alive; once that is destroyed, it reports null.
    EXPECT_EQ(action->Interactable(), nullptr);
    // Dispose has no interactable left to report to and must still mark the action as disposed.
    action->Dispose();
    EXPECT_TRUE(action->IsDisposed().Value());
}

TEST_F(InteractableTest, CompanionsAreTheOtherActorsInRunningOrder) {
    SetActivities({glm::vec3{}, glm::vec3{}, glm::vec3{}});
    TestActor& me = Actor();
    TestActor& first = Actor();
    TestActor& second = Actor();
    std::shared_ptr<TestAction> a, b, c;
    ASSERT_TRUE(interactable.TryStartAction(first, Picking::Fast, a));
    ASSERT_TRUE(interactable.TryStartAction(me, Picking::Fast, b));
    ASSERT_TRUE(interactable.TryStartAction(second, Picking::Fast, c));
    // The running order is first, me, second. Leaving out the actor of `b` gives {first, second}.
    EXPECT_EQ(ActionExtensions::GetCompanions(b.get()), (std::vector<IActorView*>{&first, &second}));
    EXPECT_TRUE(ActionExtensions::GetCompanions(nullptr).empty());
}

TEST_F(InteractableTest, StartingGivesEveryActivityTreeTheServicesOfItsOwnInteractable) {
    engine::ContainerBuilder builder;
    auto scope = builder.Build("Scene");
    // The builder registers nothing, so the IInteractable that the filter resolves has to come
    // from what the interactable itself adds for its activities.
    interactable.Inject(*scope);
    SetActivities({glm::vec3{}, glm::vec3{}});
    auto filter = std::make_unique<InjectedFilter>();
    InjectedFilter* deep = filter.get();
    auto both = std::make_unique<ActorAnd>();
    // A null child in front of the real one checks that the walk through the tree passes over
    // empty entries and still reaches the filter behind them.
    both->src.push_back(nullptr);
    both->src.push_back(std::move(filter));
    interactable.activities[1].filter = std::move(both);
    interactable.activities[0].actorAnimation = std::make_shared<engine::AnimationClip>();

    // The first frame starts the interactable, and that is when the activities receive their
    // services. Filters and clips must be in place before it.
    Frame();
    EXPECT_EQ(deep->interactable, &interactable);
    // A plain clip got its default tree.
    ASSERT_NE(interactable.activities[0].actorAnimationResolver, nullptr);
    // An activity without a clip gets no resolver.
    EXPECT_EQ(interactable.activities[1].actorAnimationResolver, nullptr);
}

TEST_F(InteractableTest, TheDurationOfAnActivityIsItsClipsLengthOrOneSecond) {
    ActionInfo plain;
    // With no clip at all the duration falls back to one second.
    EXPECT_FLOAT_EQ(plain.Duration(), 1);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 2.5f;
    plain.interactableAnimation = clip;
    EXPECT_FLOAT_EQ(plain.Duration(), 2.5f);
    auto actorClip = std::make_shared<engine::AnimationClip>();
    actorClip->length = 4;
    plain.actorAnimation = actorClip;
    // With both clips set the result is the actor clip's 4, not the other clip's 2.5 nor their sum
    // of 6.5.
    EXPECT_FLOAT_EQ(plain.Duration(), 4);
    EXPECT_EQ(plain.ToString(), "none@none for *");
}

}  // namespace
}  // namespace bw::test
