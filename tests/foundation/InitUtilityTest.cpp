/*
 * Checks when a component that depends on singletons gets its Init call: once, after every
 * dependency exists and reports ready. The test services raise their event on demand, so a test
 * decides the order in which the waiter starts, a dependency appears and readiness is announced.
 * The fixture supplies the world, the frames and the log. A separate test covers the helper that
 * records and announces readiness for a single indicator.
 */
#include "foundation/InitUtility.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "foundation/InitIndicator.h"
#include "foundation/SingletonFixture.h"

namespace bw {
namespace {

using engine::LogLevel;

// A singleton service that becomes ready when told.
template <class Self>
class Service : public SingletonBehaviour<Self>, public IInitIndicator {
public:
    bool IsInitialized() const override { return ready; }
    Event<bool>& OnInitialized() override { return onInitialized; }
    void SetReady(bool value) {
        // The flag is stored before the event goes out, so a listener that asks IsInitialized sees
        // the new value. The event is raised even if the value is unchanged, which lets tests
        // repeat a signal.
        ready = value;
        onInitialized.Raise(value);
    }

private:
    bool ready = false;
    Event<bool> onInitialized;
};

class Storage : public Service<Storage> {};
class Clock : public Service<Clock> {};
class NotAnIndicator : public SingletonBehaviour<NotAnIndicator> {};

class Waiter : public InitBehaviour<Storage, Clock> {
public:
    // The parameters follow the order of the base's type list.
    void Init(Storage& storage, Clock& clock) override {
        calls.push_back({&storage, &clock});
        // The pointer stays null in tests that don't count this way.
        if (inits) ++*inits;
    }
    std::vector<std::pair<Storage*, Clock*>> calls;
    // Counted outside the waiter, so that a destroyed waiter can be checked too.
    int* inits = nullptr;
};

// Depends on a singleton without the indicator interface, so any counted call means the check was
// passed over.
class BlockedWaiter : public InitBehaviour<NotAnIndicator> {
public:
    void Init(NotAnIndicator&) override { ++calls; }
    int calls = 0;
};

class InitUtilityTest : public test::SingletonFixture {
protected:
    // Registers the singleton types before a test body first asks for an instance.
    InitUtilityTest() {
        auto& types = engine::TypeRegistry::Shared();
        types.Register<Storage>("Test.Init.Storage").Base<engine::Component>();
        types.Register<Clock>("Test.Init.Clock").Base<engine::Component>();
        types.Register<NotAnIndicator>("Test.Init.NotAnIndicator").Base<engine::Component>();
    }
    // The frame lets the new component start, and that is when it looks at its dependencies. On
    // return it has either been initialised or is waiting.
    Waiter& StartWaiter() {
        Waiter& waiter = world.CreateObject("Waiter").AddComponent<Waiter>();
        Frame();
        return waiter;
    }
};

TEST_F(InitUtilityTest, ReadyDependenciesInitOnceAtStartInTypeOrder) {
    Storage* storage = Storage::Instance();
    Clock* clock = Clock::Instance();
    storage->SetReady(true);
    clock->SetReady(true);
    Waiter& waiter = StartWaiter();
    EXPECT_EQ(waiter.calls, (std::vector<std::pair<Storage*, Clock*>>{{storage, clock}}));
    // A repeated ready signal must not lead to a second Init.
    storage->SetReady(true);
    EXPECT_EQ(waiter.calls.size(), 1u);
}

TEST_F(InitUtilityTest, LaterDependencyIsAwaitedUntilItExistsAndIsReady) {
    Storage::Instance()->SetReady(true);
    Waiter& waiter = StartWaiter();
    EXPECT_TRUE(waiter.calls.empty());
    EXPECT_FALSE(Clock::IsInstanced());  // waiting never creates

    // The clock is created only after the waiter started, so the waiter has to notice the new
    // instance as well as its event. A signal carrying false does not count as ready.
    Clock* clock = Clock::Instance();
    clock->SetReady(false);
    EXPECT_TRUE(waiter.calls.empty());
    clock->SetReady(true);
    ASSERT_EQ(waiter.calls.size(), 1u);
    EXPECT_EQ(waiter.calls[0].second, clock);
    clock->SetReady(true);
    EXPECT_EQ(waiter.calls.size(), 1u);
}

TEST_F(InitUtilityTest, DestroyedWaiterIsNeverInitialized) {
    // The second waiter is a control: its count of 1 proves that the signals arrived, so the 0 of
    // the destroyed one means something.
    int destroyedInits = 0;
    int liveInits = 0;
    Waiter& destroyed = StartWaiter();
    destroyed.inits = &destroyedInits;
    StartWaiter().inits = &liveInits;
    world.Destroy(destroyed.Object());
    // Gives the world a frame to finish the destruction before the signals go out.
    Frame();
    Storage::Instance()->SetReady(true);
    Clock::Instance()->SetReady(true);  // would call into the destroyed waiter
    EXPECT_EQ(destroyedInits, 0);
    EXPECT_EQ(liveInits, 1);
}

TEST_F(InitUtilityTest, DependencyThatIsNoIndicatorIsLoggedAndBlocks) {
    // The instance exists, so it is the missing interface, not a missing object, that holds Init
    // back.
    NotAnIndicator::Instance();
    BlockedWaiter& waiter = world.CreateObject("Blocked").AddComponent<BlockedWaiter>();
    Frame();
    EXPECT_EQ(waiter.calls, 0);
    EXPECT_EQ(log->Count(LogLevel::Error, "is not subclass of IInitIndicator"), 1u);
}

struct Indicator : IInitIndicator {
    // Constantly false, so the true answer that InitIndicator gives later must come from state it
    // keeps itself.
    bool IsInitialized() const override { return false; }
    Event<bool>& OnInitialized() override { return onInitialized; }
    Event<bool> onInitialized;
};

TEST(InitIndicatorTest, SecondSetIsWarnedAndEveryCallRaises) {
    engine::ScopedCapture log;
    Indicator indicator;
    std::vector<bool> raised;
    auto subscription = indicator.onInitialized.Subscribe([&](bool value) { raised.push_back(value); });

    // Setting false logs nothing but still raises the event, which is the first entry in the
    // raised list.
    InitIndicator::SetInitialized(indicator, false);
    EXPECT_TRUE(log->Entries().empty());
    // The omitted argument means true.
    InitIndicator::SetInitialized(indicator);
    EXPECT_TRUE(InitIndicator::IsInitialized(indicator));
    InitIndicator::SetInitialized(indicator);
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Information);
    EXPECT_EQ(entries[0].message, FullClassName<Indicator>() + " is initialized");
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[1].message, FullClassName<Indicator>() + " is initialized again");
    InitIndicator::SetInitialized(indicator, false);
    EXPECT_FALSE(InitIndicator::IsInitialized(indicator));
    // Four calls give four events, the repeated true included.
    EXPECT_EQ(raised, (std::vector<bool>{false, true, true, false}));
}

}  // namespace
}  // namespace bw
