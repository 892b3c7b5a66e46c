/*
 * Checks how containers make, share, start, tick and dispose services across nested scopes.
 * Services write their steps into a shared Trace, which the scopes resolve like any other
 * dependency, so that order can be compared as a list of strings. A scope looks in itself first
 * and then in its parents, and entry points are driven by the FrameLoop given to the outermost
 * Build. Failures show up as ResolutionError, whose text the tests check as well, or as log
 * entries when an entry point throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IAsyncStartable.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/IInjectable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/IStartable.h"
#include "engine/di/ITickable.h"
#include "engine/log/ScopedCapture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"

using namespace bw::engine;

namespace {

using Trace = std::vector<std::string>;

// A service that writes its life into the trace it resolves from its scope.
class Traced : public IDisposable {
public:
    // The Trace comes from the container, so a scope or one of its parents must have it
    // registered. In `name(std::move(name))` the inner name is the parameter.
    Traced(Container& c, std::string name) : trace(c.Resolve<Trace>()), name(std::move(name)) {}
    void Dispose() override { trace.push_back("dispose " + name); }

protected:
    // Called once the derived constructor has resolved its dependencies.
    void Made() { trace.push_back("make " + name); }
    Trace& trace;
    std::string name;
};

struct IStorage {
    virtual ~IStorage() = default;
};
struct Storage : Traced, IStorage {
    explicit Storage(Container& c) : Traced(c, "Storage") { Made(); }
};
struct TimeController : Traced, IStartable, ITickable {
    // Resolving in the initialiser list makes the storage before Made runs, which is why "make
    // Storage" comes ahead of "make Time".
    explicit TimeController(Container& c) : Traced(c, "Time"), storage(c.Resolve<IStorage>()) { Made(); }
    void Start() override { trace.push_back("start Time"); }
    void Tick() override { trace.push_back("tick Time"); }
    IStorage& storage;
};
struct TradeController : Traced, IStartable, IAsyncStartable, IFixedTickable, ILateTickable, ITickable {
    explicit TradeController(Container& c) : Traced(c, "Trade"), time(c.Resolve<TimeController>()) { Made(); }
    void Start() override { trace.push_back("start Trade"); }
    Task<> StartAsync(CancellationToken cancellation) override {
        trace.push_back("async Trade");
        // Kept so that a test can see the token being cancelled when the scope is disposed.
        scopeCancellation = cancellation;
        // Makes this function a coroutine although it has nothing to wait for.
        co_return;
    }
    void Tick() override { trace.push_back("tick Trade"); }
    void FixedTick() override { trace.push_back("fixed Trade"); }
    void LateTick() override { trace.push_back("late Trade"); }
    TimeController& time;
    CancellationToken scopeCancellation;
};
struct LocationController : Traced, IStartable, ITickable {
    explicit LocationController(Container& c)
        : Traced(c, "Location"), trade(c.Resolve<TradeController>()), storage(c.Resolve<IStorage>()) {
        Made();
    }
    void Start() override { trace.push_back("start Location"); }
    void Tick() override { trace.push_back("tick Location"); }
    TradeController& trade;
    IStorage& storage;
};

class ContainerTest : public testing::Test {
protected:
    void Frame() {
        // Each frame moves the clock by 0.02 s, which the traces below show to be enough for one
        // fixed tick per frame.
        clock.Advance(0.02);
        loop.RunFrame();
    }

    // Data (storage) <- Controller (time, trade) <- Location (location controller).
    void BuildTree() {
        ContainerBuilder data;
        // Registered in the outermost scope, so services of all three levels reach the same list.
        data.RegisterInstance(trace);
        data.Register<Storage>().As<IStorage>();
        dataScope = data.Build("Data", nullptr, &loop);

        controllerScope = dataScope->CreateChild("Controller", [](ContainerBuilder& b) {
            // Trade is registered before Time although it depends on it; this separates the order
            // of making from the order of starting.
            b.RegisterEntryPoint<TradeController>().AsSelf();
            b.RegisterEntryPoint<TimeController>().AsSelf();
        });
        locationScope = controllerScope->CreateChild("Location", [this](ContainerBuilder& b) {
            b.RegisterEntryPoint<LocationController>();
            b.RegisterBuildCallback([this](Container&) { trace.push_back("built Location"); });
        });
    }

    // Members are destroyed in reverse order: the scopes go first, from Location up to Data, then
    // the loop, and the trace last. Services can therefore still write their "dispose" lines
    // during teardown.
    Trace trace;
    ManualClock clock;
    FrameLoop loop{clock};
    std::unique_ptr<Container> dataScope;
    std::unique_ptr<Container> controllerScope;
    std::unique_ptr<Container> locationScope;
};

TEST_F(ContainerTest, AThreeLevelTreeResolvesStartsTicksAndDisposesInOrder) {
    BuildTree();
    // Comparing addresses shows that a child scope uses its parent's instance instead of making
    // one of its own.
    EXPECT_EQ(&locationScope->Resolve<LocationController>().storage, &dataScope->Resolve<IStorage>());
    EXPECT_EQ(&locationScope->Resolve<TimeController>(), &controllerScope->Resolve<TimeController>());
    // Trade is made first (registration order) and makes Time on the way; starts follow registration order.
    EXPECT_EQ(trace, (Trace{"make Storage", "make Time", "make Trade", "start Trade", "start Time",
                            "async Trade", "make Location", "start Location", "built Location"}));

    trace.clear();
    Frame();
    // The phases come in the order fixed, tick, late. Within a phase the parent scope precedes the
    // child, and entry points keep their registration order.
    EXPECT_EQ(trace, (Trace{"fixed Trade", "tick Trade", "tick Time", "tick Location", "late Trade"}));

    trace.clear();
    // Taken before the disposal, as they have to be read after the scope and its services have
    // ended.
    LifetimeRef controllerLife = controllerScope->Life();
    CancellationToken cancellation = controllerScope->Resolve<TradeController>().scopeCancellation;
    EXPECT_FALSE(cancellation.IsCancellationRequested());
    // Disposing the root takes the whole tree along. Children end before their parents, and within
    // a scope the last made goes first: Trade was completed after Time, so it is disposed before
    // it and can still use it.
    dataScope->Dispose();
    EXPECT_TRUE(cancellation.IsCancellationRequested());
    EXPECT_EQ(trace, (Trace{"dispose Location", "dispose Trade", "dispose Time", "dispose Storage"}));
    EXPECT_FALSE(controllerLife.IsAlive());
    EXPECT_TRUE(locationScope->IsDisposed());

    trace.clear();
    // Disposed entry points must have left the loop; otherwise this frame would tick them.
    Frame();
    EXPECT_TRUE(trace.empty());
    // The Container object is still held by the fixture, so using it after disposal gives an error
    // that can be caught.
    EXPECT_THROW(locationScope->Resolve<IStorage>(), ResolutionError);
}

TEST_F(ContainerTest, ADisposedChildLeavesItsParentsServices) {
    BuildTree();
    locationScope.reset();
    EXPECT_EQ(trace.back(), "dispose Location");
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (Trace{"fixed Trade", "tick Trade", "tick Time", "late Trade"}));
}

TEST_F(ContainerTest, AMissingRegistrationNamesTheTypeAndTheScopes) {
    BuildTree();
    try {
        // Several services here are ticked, but being driven through an interface does not make an
        // entry point resolvable as that interface.
        locationScope->Resolve<ITickable>();
        FAIL() << "resolved";
    } catch (const ResolutionError& error) {
        EXPECT_STREQ(
            error.what(),
            "No registration of 'bw::engine::ITickable' in scope 'Location' or its parents 'Controller' "
            "'Data'");
    }
    EXPECT_EQ(locationScope->TryResolve<ITickable>(), nullptr);
    // Exposed as its interface only.
    EXPECT_THROW(dataScope->Resolve<Storage>(), ResolutionError);
}

TEST_F(ContainerTest, AMissingDependencyOfAnEntryPointFailsTheBuild) {
    ContainerBuilder builder;
    // With the Trace present, the storage is the only dependency missing, so the error has to name
    // it.
    builder.RegisterInstance(trace);
    // It has Start and Tick, so Build itself makes it; the failure appears there and not at a
    // later Resolve.
    builder.RegisterEntryPoint<TimeController>();
    try {
        builder.Build("Lonely", nullptr, &loop);
        FAIL() << "built";
    } catch (const ResolutionError& error) {
        EXPECT_NE(std::string(error.what()).find("IStorage' in scope 'Lonely'"), std::string::npos)
            << error.what();
    }
}

struct Chicken;
struct Egg {
    explicit Egg(Container& c);
};
struct Chicken {
    explicit Chicken(Container& c) { c.Resolve<Egg>(); }
};
// Defined down here because Chicken is only declared, not yet complete, where Egg is written.
Egg::Egg(Container& c) {
    c.Resolve<Chicken>();
}

TEST_F(ContainerTest, ACircularDependencyIsAnErrorNotAStackOverflow) {
    ContainerBuilder builder;
    builder.Register<Chicken>();
    builder.Register<Egg>();
    // Succeeds in spite of the circle: neither type is an entry point, so their constructors do
    // not run until something resolves them.
    auto scope = builder.Build("Farm");
    try {
        // Egg asks for Chicken, which asks for Egg again while the first is still being made; the
        // message shows that path, starting "Egg -> ".
        scope->Resolve<Egg>();
        FAIL() << "resolved";
    } catch (const ResolutionError& error) {
        EXPECT_NE(std::string(error.what()).find("Circular dependency"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Egg -> "), std::string::npos) << error.what();
    }
    // The failed attempt leaves nothing half made behind.
    EXPECT_THROW(scope->Resolve<Chicken>(), ResolutionError);
}

struct IReward {
    virtual ~IReward() = default;
    virtual int Amount() const = 0;
};
struct Money : IReward {
    explicit Money(int amount) : amount(amount) {}
    int Amount() const override { return amount; }
    int amount;
};
struct RewardController {
    explicit RewardController(Container& c) : reward(c.Resolve<IReward>()) {}
    IReward& reward;
};

TEST_F(ContainerTest, TransientsAreMadeByTheAskingScopeWithItsArguments) {
    ContainerBuilder builder;
    // Registered in the factory scope, which has no IReward. The constructor's lookup has to start
    // from the scope that asks.
    builder.Register<RewardController>(ServiceLifetime::Transient);
    auto factory = builder.Build("Controller");

    auto first = factory->CreateChild("Reward", [](ContainerBuilder& b) {
        // Exposed under both types, so Money can be resolved by its own name too.
        b.RegisterInstance(std::make_shared<Money>(10)).As<IReward, Money>();
    });
    auto second = factory->CreateChild(
        "Reward", [](ContainerBuilder& b) { b.RegisterInstance(std::make_shared<Money>(20)).As<IReward>(); });
    RewardController& a = first->Resolve<RewardController>();
    RewardController& b = first->Resolve<RewardController>();
    // A transient is made anew for each Resolve, unlike the shared services above.
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.reward.Amount(), 10);
    EXPECT_EQ(second->Resolve<RewardController>().reward.Amount(), 20);
    EXPECT_EQ(first->Resolve<Money>().amount, 10);
    // The same registration fails when asked from the factory itself, because the rewards are
    // known only to its children.
    EXPECT_THROW(factory->Resolve<RewardController>(), ResolutionError);
}

TEST_F(ContainerTest, ResolveAllGoesFromTheOutermostScopeInRegistrationOrder) {
    ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<Money>(1)).As<IReward>();
    builder.RegisterInstance(std::make_shared<Money>(2)).As<IReward>();
    auto root = builder.Build("Root");
    auto child = root->CreateChild("Child", [](ContainerBuilder& b) {
        // Registers a factory function where the root uses ready instances; ResolveAll has to put
        // both kinds in one list.
        b.Register<Money>([](Container&) { return std::make_unique<Money>(3); }).As<IReward>();
    });
    std::vector<int> amounts;
    for (IReward* reward : child->ResolveAll<IReward>()) amounts.push_back(reward->Amount());
    EXPECT_EQ(amounts, (std::vector<int>{1, 2, 3}));
    // A single Resolve takes the nearest scope and there the last registration: 3 from the child,
    // and 2, not 1, from the root.
    EXPECT_EQ(child->Resolve<IReward>().Amount(), 3);
    EXPECT_EQ(root->Resolve<IReward>().Amount(), 2);
    // Each container can be resolved as itself, so the child yields the child and not its root.
    EXPECT_EQ(&child->Resolve<Container>(), child.get());
}

TEST_F(ContainerTest, OnlyMadeServicesAreDisposedAndPlainEntryPointsWaitForTheirFirstResolution) {
    struct Given : IDisposable {
        explicit Given(Trace& trace) : trace(trace) {}
        void Dispose() override { trace.push_back("dispose given"); }
        Trace& trace;
    };
    struct Plain {};
    int made = 0;
    ContainerBuilder builder;
    // The container did not make this object, so it must not dispose it, even though it implements
    // IDisposable.
    builder.RegisterInstance(std::make_shared<Given>(trace));
    // Plain implements none of the start or tick interfaces, so Build has no reason to make it and
    // `made` stays 0 until the Resolve below.
    builder.RegisterEntryPoint<Plain>([&made](Container&) {
        ++made;
        return std::make_unique<Plain>();
    });
    auto scope = builder.Build("Scope");
    EXPECT_EQ(made, 0);
    scope->Resolve<Plain>();
    EXPECT_EQ(made, 1);
    scope.reset();
    // Given would have written "dispose given" here had the scope disposed it.
    EXPECT_TRUE(trace.empty());
}

TEST_F(ContainerTest, InjectsExistingObjectsAndServicesThatAskForIt) {
    struct Screen : IInjectable {
        IReward* reward = nullptr;
        void Inject(Container& c) override { reward = &c.Resolve<IReward>(); }
    };
    ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<Money>(5)).As<IReward>();
    builder.Register<Screen>();
    auto scope = builder.Build("UI");
    // Created outside the container and injected by hand; the registered Screen gets the same call
    // when the container makes it.
    Screen existing;
    scope->Inject(existing);
    EXPECT_EQ(existing.reward->Amount(), 5);
    EXPECT_EQ(scope->Resolve<Screen>().reward->Amount(), 5);
}

TEST_F(ContainerTest, AFailingEntryPointIsLoggedAndTheOthersRunOn) {
    struct Failing : IStartable, IAsyncStartable, ITickable {
        void Start() override { throw std::runtime_error("no start"); }
        Task<> StartAsync(CancellationToken) override {
            throw std::runtime_error("no async start");
            // Never reached, but its presence makes the function a coroutine, so the exception is
            // thrown inside the coroutine body and not in an ordinary call.
            co_return;
        }
        void Tick() override { throw std::runtime_error("no tick"); }
    };
    struct Fine : ITickable {
        int ticks = 0;
        void Tick() override { ++ticks; }
    };
    ScopedCapture capture;
    ContainerBuilder builder;
    builder.RegisterEntryPoint<Failing>();
    // Registered after Failing, so it would miss its tick if an exception ended the round early.
    builder.RegisterEntryPoint<Fine>();
    auto scope = builder.Build("Scope", nullptr, &loop);
    Frame();
    EXPECT_EQ(scope->Resolve<Fine>().ticks, 1);
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "no start"));
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "no tick"));
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "no async start"));
}

}  // namespace
