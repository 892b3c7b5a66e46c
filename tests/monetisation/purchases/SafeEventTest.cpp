/*
 * Checks how events behave when listeners change them or fail while a raise is running. A table of
 * listener sets is raised twice: the first raise shows what the running call still does, the
 * second what the changes left behind. Removals and additions made inside a raise show in later
 * raises, and an exception is logged and counted without stopping the remaining listeners. The
 * last test covers the variant whose listeners return a bool.
 */
#include "monetisation/purchases/SafeEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"

namespace bw {
namespace {

// Listeners that write their name down, and may forget, add or throw while they are called.
struct Listeners {
    SafeEventAction<int> event;
    std::vector<std::string> calls;

    void A(int) { calls.push_back("A"); }
    void B(int) { calls.push_back("B"); }
    void C(int) { calls.push_back("C"); }
    void ForgetsItself(int) {
        calls.push_back("self");
        event.Forget<&Listeners::ForgetsItself>(this);
    }
    void ForgetsC(int) {
        calls.push_back("forgets C");
        event.Forget<&Listeners::C>(this);
    }
    void AddsC(int) {
        calls.push_back("adds C");
        event.Listen<&Listeners::C>(this);
    }
    void Throws(int) {
        calls.push_back("throws");
        throw std::runtime_error("listener failed");
    }
    void Raises(int depth) {
        calls.push_back("raises");
        int errors = 0;
        // Raises again at depth 0 only. The inner raise passes 1, so the nesting ends after one
        // level.
        if (depth == 0) event.Invoke(1, errors);
    }
};

// Turns a member function into a plain function pointer, so that the table can list listeners in
// their order.
template <auto M>
void Add(Listeners& l) {
    l.event.Listen<M>(&l);
}

TEST(SafeEvent, ListenersRunInOrderWhateverTheOthersDoInTheRaise) {
    struct Case {
        const char* name;
        std::vector<void (*)(Listeners&)> listeners;
        std::vector<std::string> first;
        std::vector<std::string> second;
        int errors;
    };
    // In the nested case the first listener forgets C, yet C runs in both the inner and the outer
    // raise, because the removal waits for the outermost raise to end. Hence two "C" at the end of
    // the first list and none in the second.
    const std::vector<Case> cases = {
        {"forgotten inside itself",
         {Add<&Listeners::A>, Add<&Listeners::ForgetsItself>, Add<&Listeners::B>},
         {"A", "self", "B"},
         {"A", "B"},
         0},
        {"forgotten by an earlier listener",
         {Add<&Listeners::ForgetsC>, Add<&Listeners::C>},
         {"forgets C", "C"},
         {"forgets C"},
         0},
        {"added twice", {Add<&Listeners::A>, Add<&Listeners::A>}, {"A", "A"}, {"A", "A"}, 0},
        {"a thrower", {Add<&Listeners::Throws>, Add<&Listeners::A>}, {"throws", "A"}, {"throws", "A"}, 1},
        {"added in a raise", {Add<&Listeners::AddsC>}, {"adds C"}, {"adds C", "C"}, 0},
        {"a raise inside a raise that forgets",
         {Add<&Listeners::ForgetsC>, Add<&Listeners::Raises>, Add<&Listeners::C>},
         {"forgets C", "raises", "forgets C", "raises", "C", "C"},
         {"forgets C", "raises", "forgets C", "raises"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedCapture log;
        Listeners l;
        for (auto add : c.listeners) add(l);
        // Starts at -1 to show that the raise sets the count itself: if it merely added, a case
        // without errors would end at -1.
        int errors = -1;
        l.event.Invoke(0, errors);
        EXPECT_EQ(l.calls, c.first);
        EXPECT_EQ(errors, c.errors);
        l.calls.clear();
        l.event.Invoke(0, errors);
        EXPECT_EQ(l.calls, c.second);
        // Two raises with one thrower give two log entries.
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "listener failed"), static_cast<size_t>(2 * c.errors));
    }
}

TEST(SafeEvent, OneForgetRemovesEveryEntryOfAListenerAndAnonymousOnesStay) {
    Listeners l;
    Add<&Listeners::A>(l);
    Add<&Listeners::A>(l);
    l.event.Listen({}, [&l](int) { l.calls.push_back("anonymous"); });
    l.event.Forget<&Listeners::A>(&l);
    // An empty key matches no listener, so the anonymous one stays.
    l.event.Forget({});
    int errors = 0;
    l.event.Invoke(0, errors);
    EXPECT_EQ(l.calls, std::vector<std::string>{"anonymous"});
}

TEST(SafeEvent, AnyCallsEveryPredicateAndTellsWhetherOneHeld) {
    SafeEventAny<int> event;
    int calls = 0;
    // True in the first raise only, when the counter goes from 0 to 1. The second raise starts at
    // 3, so this gives false.
    event.Listen({}, [&calls](int) { return ++calls == 1; });
    event.Listen({}, [&calls](int) -> bool {
        ++calls;
        throw std::runtime_error("predicate failed");
    });
    // The incremented counter is not zero, so the result rests on `value > 5`, which is false for
    // 1. A predicate that throws counts as not held.
    event.Listen({}, [&calls](int value) { return ++calls && value > 5; });
    engine::ScopedCapture log;
    int errors = 0;
    EXPECT_TRUE(event.Invoke(1, errors));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(event.Invoke(1, errors));
}

}  // namespace
}  // namespace bw
