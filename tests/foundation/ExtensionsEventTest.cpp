/*
 * Covers the helpers that add a listener and call it at once with starting values, and those that
 * add a listener for one call. The first kind subscribes before calling, so a raise or an
 * exception inside the immediate call finds the listener already registered. The second kind wraps
 * the listener and drops the wrapper once its call has ended. As in the other event tests, calls
 * are logged as lines and compared in order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EventLog.h"
#include "engine/core/Subscription.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/Event.h"
#include "foundation/EventExtensions.h"
#include "foundation/ExtensionsEvent.h"

using namespace bw;
using bw::test::EventLog;

TEST(ExtensionsEvent, CallsAtOnceWithTheInitialValueAndOnLaterRaises) {
    EventLog log;
    Event<int> event;
    ExtensionsEvent::AddListener(
        &event, [&](int v) { log.Add("l", v); }, 5);
    event.Raise(7);
    // With no event there is nothing to subscribe to, but the listener still gets its value. The
    // cast gives the template an event type to deduce, which a bare nullptr lacks.
    ExtensionsEvent::AddListener(
        static_cast<Event<int>*>(nullptr), [&](int v) { log.Add("no event", v); }, 9);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"l(5)", "l(7)", "no event(9)"}));
}

TEST(ExtensionsEvent, SequenceFormsCallOncePerElementInOrder) {
    EventLog log;
    Event<const std::string&> one;
    ExtensionsEvent::AddListener(
        &one, [&](const std::string& v) { log.Add("one", v); }, std::vector<std::string>{"a", "b", "c"});
    // An empty sequence makes no immediate call but still subscribes, so this listener is first
    // heard at "d".
    ExtensionsEvent::AddListener(
        &one, [&](const std::string& v) { log.Add("empty", v); }, std::vector<std::string>{});
    one.Raise("d");
    Event<std::string, int> two;
    // Each map entry is spread over the two arguments, in key order: x before y.
    ExtensionsEvent::AddListener(
        &two, [&](std::string k, int v) { log.Add("entry", k, v); },
        std::map<std::string, int>{{"x", 1}, {"y", 2}});
    // The immediate calls go to the new listener alone; "entry" is already subscribed to the same
    // event and does not hear of "p".
    ExtensionsEvent::AddListener(
        &two, [&](std::string k, int v) { log.Add("pair", k, v); },
        std::vector<std::pair<std::string, int>>{{"p", 3}});
    Event<int, int, int> three;
    ExtensionsEvent::AddListener(
        &three, [&](int a, int b, int c) { log.Add("triple", a, b, c); },
        std::vector<std::tuple<int, int, int>>{{1, 2, 3}});
    // Loose values make a single call with all three as its arguments, not one call for each.
    ExtensionsEvent::AddListener(
        &three, [&](int a, int b, int c) { log.Add("values", a, b, c); }, 4, 5, 6);
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"one(a)", "one(b)", "one(c)", "one(d)", "empty(d)", "entry(x, 1)",
                                        "entry(y, 2)", "pair(p, 3)", "triple(1, 2, 3)", "values(4, 5, 6)"}));
}

TEST(ExtensionsEvent, ListenerIsSubscribedDuringItsImmediateCall) {
    EventLog log;
    Event<int> event;
    ExtensionsEvent::AddListener(
        &event,
        [&](int v) {
            log.Add("l", v);
            // The nested raise reaches the listener that is still in its immediate call, which
            // shows that subscribing came first. The condition stops it from raising again.
            if (v == 1) event.Raise(2);
        },
        1);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"l(1)", "l(2)"}));
}

TEST(ExtensionsEvent, ThrowingImmediateCallStaysSubscribedAndStopsTheWalk) {
    EventLog log;
    Event<int> event;
    auto listener = [&](int v) {
        log.Add("l", v);
        if (v == 2) throw std::runtime_error("bad element");
    };
    // Element 1 is delivered, element 2 throws to the caller and element 3 is not reached. The
    // subscription stays, so the later raise logs "l(4)".
    EXPECT_THROW(ExtensionsEvent::AddListener(&event, listener, std::vector<int>{1, 2, 3}),
                 std::runtime_error);
    event.Raise(4);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"l(1)", "l(2)", "l(4)"}));
}

TEST(ExtensionsEvent, BaseListenersAddAndRemoveByTargetAndFunction) {
    EventLog log;
    Event<int, std::string> event;
    int owner = 0;
    Listener<> action(ListenerKey::Of<1>(&owner), {}, [&] { log.Add("action"); });
    ExtensionsEvent::AddBaseListener(event, action);
    // Registered twice, so each raise calls it twice: the four lines come from the first two
    // raises.
    ExtensionsEvent::AddBaseListener(event, action);
    event.Raise(1, "a");
    // The target is the same but the function tag is 2 instead of 1, so the key does not match and
    // both registrations stay.
    ExtensionsEvent::RemoveBaseListener(event,
                                        Listener<>(ListenerKey::Of<2>(&owner), {}, [] {}));  // never added
    event.Raise(2, "b");
    ExtensionsEvent::RemoveBaseListener(event, action);  // both registrations
    event.Raise(3, "c");
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"action", "action", "action", "action"}));
}

TEST(EventExtensions, OnceListenerIsCalledByTheFirstRaiseOnly) {
    EventLog log;
    Event<int, int> event;
    auto listener = [&](int a, int b) { log.Add("once", a, b); };
    EventExtensions::AddListenerOnce(event, listener);
    // Each wrapper counts its own single call: the first raise logs two lines and the second none.
    EventExtensions::AddListenerOnce(event, listener);  // a second wrapper
    event.Raise(1, 2);
    event.Raise(3, 4);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"once(1, 2)", "once(1, 2)"}));
}

TEST(EventExtensions, ThrowingOnceListenerIsLoggedAndTheRaiseGoesOn) {
    // Set up before the raise so that the logged exception lands in the capture.
    engine::ScopedCapture capture;
    EventLog log;
    Event<> event;
    EventExtensions::AddListenerOnce(event, [&] {
        log.Add("throws");
        throw std::runtime_error("once failed");
    });
    event.AddListener([&] { log.Add("plain"); });
    // Unlike a plain listener's exception, this one is logged and does not reach the raiser, so
    // "plain" is still called. The second raise shows that the throwing listener was used up all
    // the same.
    EXPECT_NO_THROW(event.Raise());
    event.Raise();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"throws", "plain", "plain"}));
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Exception);
}

TEST(EventExtensions, PlainRegistrationOfTheSameTargetOutlivesTheOnce) {
    EventLog log;
    Event<int> event;
    int owner = 0;
    Listener<int> listener(ListenerKey::Of<1>(&owner), {}, [&](int v) { log.Add("l", v); });
    event.AddListener(listener);
    // Both registrations carry the same key, yet using up the once wrapper must not take the plain
    // one with it. The first raise therefore logs two lines and the second one.
    EventExtensions::AddListenerOnce(event, listener);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"l(1)", "l(1)", "l(2)"}));
}

TEST(EventExtensions, RaiseFromInsideTheOnceListenerReachesItAgain) {
    EventLog log;
    Event<int> event;
    EventExtensions::AddListenerOnce(event, [&](int v) {
        log.Add("once", v);
        if (v == 1) event.Raise(2);
    });
    // 3 does not trigger the nested raise, so this is the simple case: one call, and the listener
    // is gone before the next part.
    event.Raise(3);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"once(3)"}));
    EventExtensions::AddListenerOnce(event, [&](int v) {
        log.Add("again", v);
        if (v == 1) event.Raise(2);
    });
    // The listener is dropped after its call returns, not before it, so the nested raise still
    // finds it and logs "again(2)". By the raise of 4 it is gone.
    event.Raise(1);
    event.Raise(4);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"again(1)", "again(2)"}));
}

TEST(EventExtensions, OnceListenerOfAnEndedTargetIsDroppedUncalled) {
    EventLog log;
    Event<> event;
    auto life = std::make_unique<engine::Lifetime>();
    EventExtensions::AddListenerOnce(
        event, Listener<>(ListenerKey::Of<1>(&log), life->Ref(), [&] { log.Add("x"); }));
    // The lifetime ends before any raise, so the listener is not called, although it has not yet
    // had its one call.
    life.reset();
    event.Raise();
    EXPECT_TRUE(log.Lines().empty());
}
