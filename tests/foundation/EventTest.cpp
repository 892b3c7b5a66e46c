/*
 * Pins down whom an event calls, in what order, and what happens when listeners come, go, die or
 * throw during a raise. Listeners write lines into a log, and each expected list is compared with
 * what Take() returns; taking empties the log, so successive raises can be checked apart. A raise
 * works from the listeners it took at its start: adding or removing one counts from the next
 * raise. An ended target or a reset subscription, by contrast, is skipped even by the raise in
 * progress.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventLog.h"
#include "engine/objects/Lifetime.h"
#include "foundation/ConcreteEvent.h"
#include "foundation/Event.h"
#include "foundation/TypedEvents.h"

using namespace bw;
using bw::test::EventLog;

namespace {

// A listener target with a life, as scene objects have.
struct View {
    explicit View(EventLog& log, std::string name) : log(log), name(std::move(name)) {}
    void Show(int value) { log.Add(name, value); }
    // Hands out a reference tied to `life`, by which an event can tell that the view is gone.
    engine::LifetimeRef Life() const { return life.Ref(); }

    EventLog& log;
    std::string name;
    // Declared last and so destroyed first: references to it end while the other members still
    // exist.
    engine::Lifetime life;
};

// The name is copied because the listener outlives the argument. The log is held by reference and
// must outlive the event, so tests declare it first.
Listener<int> Named(EventLog& log, const std::string& name) {
    return [&log, name](int value) { log.Add(name, value); };
}

}  // namespace

TEST(Event, CallsPersistentThenRunTimeListenersInOrderOfAddition) {
    EventLog log;
    Event<int> event;
    event.AddListener([&](int v) { log.Add("a", v); });
    // Added second but called first: persistent listeners go ahead of run-time ones.
    event.AddPersistentListener([&](int v) { log.Add("editor", v); });
    auto twice = [&](int v) { log.Add("b", v); };
    event.AddListener(twice);
    // Adding the same listener again is not merged with the first, so it is called twice per
    // raise.
    event.AddListener(twice);
    event.Raise(7);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"editor(7)", "a(7)", "b(7)", "b(7)"}));
}

TEST(Event, RemovalMatchesTargetAndFunction) {
    EventLog log;
    View first(log, "first");
    View second(log, "second");
    Event<int> event;
    event.AddListener<&View::Show>(first);
    event.AddListener<&View::Show>(second);
    event.AddListener<&View::Show>(first);
    event.AddListener([&](int v) { log.Add("anonymous", v); });
    // Has the same target and function as the run-time registrations, yet the removal below leaves
    // it in place; it accounts for "first(1)" in the result.
    event.AddPersistentListener(Listener<int>::Of<&View::Show>(first));

    event.RemoveListener<&View::Show>(first);  // both run-time registrations of first, not the persistent one
    event.RemoveListener(ListenerKey{});       // an anonymous key matches nothing
    // The temporary view lives to the end of the statement. Its address matches no registration,
    // so nothing is removed.
    event.RemoveListener<&View::Show>(*std::make_unique<View>(log, "never added"));
    event.Raise(1);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"first(1)", "second(1)", "anonymous(1)"}));
}

// What a listener does to the event while it is raised, and who is called by that raise and the next.
struct DuringRaiseCase {
    const char* name;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
};

TEST(Event, ChangesDuringARaiseCountFromTheNextRaise) {
    const std::vector<DuringRaiseCase> cases = {
        {"removes itself", {"a(1)", "self(1)", "c(1)"}, {"a(2)", "c(2)"}},
        {"removes a later one", {"a(1)", "self(1)", "c(1)"}, {"a(2)", "self(2)"}},
        {"adds one", {"a(1)", "self(1)", "c(1)"}, {"a(2)", "self(2)", "c(2)", "added(2)"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EventLog log;
        Event<int> event;
        const std::string which = testCase.name;
        // The two integers lend their addresses as identities for the keys; their values are not
        // read.
        int selfTarget = 0;
        int laterTarget = 0;
        event.AddListener(Named(log, "a"));
        // The empty second argument ties the listener to no lifetime, so it stays until it is
        // removed by key.
        event.AddListener(Listener<int>(ListenerKey::Of<1>(&selfTarget), {}, [&](int v) {
            log.Add("self", v);
            if (which == "removes itself") event.RemoveListener(ListenerKey::Of<1>(&selfTarget));
            // "c" is still called by the first raise, which had already taken it, and is missing
            // from the second. Asking again in the second raise finds no match and changes
            // nothing.
            if (which == "removes a later one") event.RemoveListener(ListenerKey::Of<1>(&laterTarget));
            // Limited to the first raise so that "added" is registered once.
            if (which == "adds one" && v == 1) event.AddListener(Named(log, "added"));
        }));
        event.AddListener(
            Listener<int>(ListenerKey::Of<1>(&laterTarget), {}, [&](int v) { log.Add("c", v); }));
        event.Raise(1);
        EXPECT_EQ(log.Take(), testCase.firstRaise);
        event.Raise(2);
        EXPECT_EQ(log.Take(), testCase.secondRaise);
    }
}

TEST(Event, NestedRaiseSeesRemovalsMadeBeforeIt) {
    EventLog log;
    Event<int> event;
    int target = 0;
    event.AddListener([&](int v) {
        log.Add("outer", v);
        // Without this condition the inner raise would raise again without end.
        if (v == 1) {
            event.RemoveListener(ListenerKey::Of<1>(&target));
            event.Raise(2);
        }
    });
    event.AddListener(Listener<int>(ListenerKey::Of<1>(&target), {}, [&](int v) { log.Add("late", v); }));
    event.Raise(1);
    // The inner raise began after the removal; the outer one before it.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"outer(1)", "outer(2)", "late(1)"}));
}

TEST(Event, ListenerOfAnEndedTargetIsNeverCalled) {
    EventLog log;
    Event<int> event;
    auto doomed = std::make_unique<View>(log, "doomed");
    View kept(log, "kept");
    event.AddListener([&](int v) {
        log.Add("first", v);
        // The doomed listener is already in this raise's list but is skipped because its target
        // has ended. In the second raise the pointer is null and reset() does nothing.
        doomed.reset();  // destroyed during the raise, after the raise took its listeners
    });
    event.AddListener<&View::Show>(*doomed);
    event.AddListener<&View::Show>(kept);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"first(1)", "kept(1)", "first(2)", "kept(2)"}));
}

TEST(Event, ResetSubscriptionIsNotCalledEvenByTheRaiseInProgress) {
    EventLog log;
    Event<int> event;
    // Declared ahead of the first listener, which captures it by reference and is subscribed
    // before this one is assigned.
    engine::Subscription later;
    auto first = event.Subscribe([&](int v) {
        log.Add("first", v);
        later.Reset();
    });
    later = event.Subscribe([&](int v) { log.Add("later", v); });
    event.Raise(1);
    // Leaves the event with no active listener, so the second raise logs nothing.
    first.Reset();
    event.Raise(2);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"first(1)"}));
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    engine::Subscription subscription;
    {
        Event<> event;
        subscription = event.Subscribe([] {});
    }
    // The event ended with the inner scope; resetting must not reach into it and still has to
    // leave the subscription inactive.
    subscription.Reset();
    EXPECT_FALSE(subscription.IsActive());
}

TEST(Event, ListenerMayDestroyTheEventItIsCalledBy) {
    EventLog log;
    auto event = std::make_unique<Event<int>>();
    event->AddListener([&](int v) {
        log.Add("destroys", v);
        // Destroys the event in the middle of its own raise. The second listener is still called,
        // so the raise must not depend on the event object for the listeners it has yet to call.
        event.reset();
    });
    event->AddListener([&](int v) { log.Add("still called", v); });
    event->Raise(3);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"destroys(3)", "still called(3)"}));
}

TEST(Event, ExceptionEndsTheRaiseAndReachesTheRaiser) {
    EventLog log;
    Event<int> event;
    event.AddListener([&](int v) { log.Add("a", v); });
    event.AddListener([](int) { throw std::runtime_error("listener failed"); });
    event.AddListener([&](int v) { log.Add("c", v); });
    // The exception passes through Raise() unchanged, and "c", which comes after the thrower, is
    // not called.
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"a(1)"}));
    // The event is whole afterwards.
    EXPECT_THROW(event.Raise(2), std::runtime_error);
    // The second raise runs just like the first: the thrower is still registered and nothing is
    // left over from the broken raise.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"a(2)"}));
}

TEST(Event, BaseListenerIsCalledWithoutArgumentsOnEveryRaise) {
    EventLog log;
    ConcreteEvent<int, std::string> event;
    EventBase& untyped = event;
    int target = 0;
    Listener<> action(ListenerKey::Of<1>(&target), {}, [&] { log.Add("action"); });
    // Added through the untyped base, which knows nothing of the argument types, so the listener
    // takes none. It was added first and is logged ahead of the typed one.
    untyped.AddBaseListener(action);
    event.AddListener([&](int v, std::string s) { log.Add("typed", v, s); });
    event.Raise(1, "x");
    event.Raise(2, "y");
    // The key alone is enough to remove it, so the third raise logs just the typed line.
    untyped.RemoveListener(action.key);
    event.Raise(3, "z");
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"action", "typed(1, x)", "action", "typed(2, y)", "typed(3, z)"}));
}

TEST(Event, TypedEventsAreEventsOfTheirArgument) {
    BoolEvent ready;
    bool seen = false;
    ready.AddListener([&](bool value) { seen = value; });
    ready.Raise(true);
    EXPECT_TRUE(seen);
    // Checked when the test is compiled: a typed event can be passed wherever its general event or
    // the untyped base is expected.
    static_assert(std::is_base_of_v<Event<glm::vec2>, Vector2Event>);
    static_assert(std::is_base_of_v<EventBase, ColorEvent>);
}
