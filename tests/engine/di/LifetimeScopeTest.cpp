/*
 * Checks how scopes attached to scene objects build containers, find their parent and end with
 * their object. A parent comes from the object hierarchy, from a queued scope or from the
 * container that injects a template's copy. Most tests go through MakeScope, which sets up the
 * registrations while the object is inactive and lets activation build the container. Services
 * write into the fixture's trace, so ticks and disposals can be compared in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInjectable.h"
#include "engine/di/ITickable.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/ScopedCapture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"

using namespace bw::engine;

namespace {

using Trace = std::vector<std::string>;

struct Service : IDisposable, ITickable {
    Service(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void Tick() override { trace.push_back("tick " + name); }
    void Dispose() override { trace.push_back("dispose " + name); }
    Trace& trace;
    std::string name;
};

// A scope whose registrations the test gives.
class TestScope : public LifetimeScope {
public:
    // May be empty, in which case the scope registers nothing. It has to be set before the
    // container is built, as it is read only then.
    std::function<void(ContainerBuilder&)> configure;

protected:
    void Configure(ContainerBuilder& builder) override {
        if (configure) configure(builder);
    }
};

// Remembers which Service it was given, so tests can tell by address which container did the
// injecting.
struct Widget : Component, IInjectable {
    Service* service = nullptr;
    void Inject(Container& c) override { service = &c.Resolve<Service>(); }
};

class LifetimeScopeTest : public testing::Test {
protected:
    void Frame() {
        clock.Advance(0.02);
        loop.RunFrame();
    }

    // A scope on a new object under `parent`, configured before it awakes.
    TestScope& MakeScope(const std::string& name, SceneObject* parent, const std::string& service) {
        SceneObject& object = world.CreateObject(name, parent);
        // On an active object the component would awake as soon as it is added, with `configure`
        // still empty.
        object.SetActive(false);
        auto& scope = object.AddComponent<TestScope>();
        scope.configure = [this, service](ContainerBuilder& b) {
            b.RegisterEntryPoint<Service>(
                [this, service](Container&) { return std::make_unique<Service>(trace, service); });
        };
        object.SetActive(true);
        return scope;
    }

    // Declared first and so destroyed last: services that end together with the world can still
    // write to it.
    Trace trace;
    ManualClock clock;
    FrameLoop loop{clock};
    World world{loop};
};

TEST_F(LifetimeScopeTest, ScopesOfNestedObjectsFormATreeAndEndWithTheirObject) {
    TestScope& data = MakeScope("Data", nullptr, "data");
    TestScope& location = MakeScope("Location", &data.Object(), "location");
    ASSERT_TRUE(location.IsBuilt());
    EXPECT_EQ(location.GetContainer()->Parent(), data.GetContainer());
    EXPECT_EQ(location.GetContainer()->Resolve<Service>().name, "location");

    Frame();
    // The parent's container is built first, and its services tick first.
    EXPECT_EQ(trace, (Trace{"tick data", "tick location"}));
    trace.clear();
    // Taken before Destroy, because the container behind it is gone by the end of the test.
    LifetimeRef dataLife = data.GetContainer()->Life();
    world.Destroy(data.Object());
    // Destroy only marks the object; its container lives on until the frame is over.
    EXPECT_TRUE(dataLife.IsAlive());
    Frame();
    // The services live to the end of the frame, as their object does.
    EXPECT_EQ(trace, (Trace{"tick data", "tick location", "dispose location", "dispose data"}));
    EXPECT_FALSE(dataLife.IsAlive());
}

TEST_F(LifetimeScopeTest, AQueuedParentServesAScopeWithoutParentObject) {
    TestScope& controller = MakeScope("Controller", nullptr, "controller");
    // A pointer declared outside the block, since the scope is examined after the guard has ended.
    SceneObject* ui = nullptr;
    {
        // The queued parent holds only while the guard lives. UI is made inside the block and gets
        // it; Other, made after it, has no parent.
        auto guard = LifetimeScope::EnqueueParent(controller);
        ui = &MakeScope("UI", nullptr, "ui").Object();
    }
    auto* scope = ui->GetComponent<TestScope>();
    EXPECT_EQ(scope->ParentScope(), &controller);
    EXPECT_EQ(scope->GetContainer()->Parent(), controller.GetContainer());
    EXPECT_EQ(MakeScope("Other", nullptr, "other").ParentScope(), nullptr);
}

// A scope made from a template: it builds only once injected, as scopes that wait for something do.
class WaitingScope : public LifetimeScope, public IInjectable {
public:
    // Without this the scope would build on activation, before anyone has passed it a parent
    // container.
    WaitingScope() { SetAutoRun(false); }
    void Inject(Container& parent) override {
        injectedBy = &parent;
        // Built from within Inject, so the container that injects becomes the parent of the new
        // one.
        Build();
    }
    Container* injectedBy = nullptr;

protected:
    void Configure(ContainerBuilder& builder) override {
        builder.Register<Widget>([](Container&) { return std::make_unique<Widget>(); });
    }
};

TEST_F(LifetimeScopeTest, CopiesOfTemplatesBecomeChildScopesAndAreInjected) {
    TypeRegistry types;
    types.Register<WaitingScope>("Tests.WaitingScope").Base<LifetimeScope>();
    types.Register<Widget>("Tests.Widget").Base<Component>();
    // In nlohmann::json a braced list made up of pairs that begin with a string is read as an
    // object, and other lists as arrays; the extra braces make "components" an array with one
    // object.
    auto source = Template::Parse(
        {{"name", "ControllerScope"},
         {"components", {{{"$type", "Tests.WaitingScope"}}}},
         {"children", {{{"name", "Loading"}, {"components", {{{"$type", "Tests.Widget"}}}}}}}},
        "ControllerScope.json", types);
    ASSERT_NE(source, nullptr);
    TestScope& remote = MakeScope("RemoteBalance", nullptr, "remote");

    SceneObject* copy = remote.Instantiate(*source);
    ASSERT_NE(copy, nullptr);
    // The copy is a root in the world, so its link to `remote` comes from the injection and not
    // from the object hierarchy.
    EXPECT_EQ(copy->Parent(), nullptr);
    auto* scope = copy->GetComponent<WaitingScope>();
    EXPECT_EQ(scope->injectedBy, remote.GetContainer());
    ASSERT_TRUE(scope->IsBuilt());
    EXPECT_EQ(scope->GetContainer()->Parent(), remote.GetContainer());
    // WaitingScope registers no Service of its own, so the widget can only have received the
    // remote one.
    EXPECT_EQ(copy->Find("Loading")->GetComponent<Widget>()->service,
              &remote.GetContainer()->Resolve<Service>());
}

TEST_F(LifetimeScopeTest, AutoInjectedObjectsAndRegisteredComponents) {
    SceneObject& hud = world.CreateObject("Loading");
    Widget& widget = hud.AddComponent<Widget>();
    SceneObject& object = world.CreateObject("Scope");
    object.SetActive(false);
    auto& scope = object.AddComponent<TestScope>();
    scope.SetAutoRun(false);
    // The HUD lies outside the scope's own object, so it has to be named to be injected during
    // Build.
    scope.AddAutoInject(hud);
    scope.configure = [&](ContainerBuilder& b) {
        b.Register<Service>([this](Container&) { return std::make_unique<Service>(trace, "ui"); });
        b.RegisterComponent(widget);
    };
    object.SetActive(true);
    // Activation alone does not build while auto run is off; the explicit Build below does.
    EXPECT_FALSE(scope.IsBuilt());
    ASSERT_TRUE(scope.Build());
    EXPECT_EQ(widget.service, &scope.GetContainer()->Resolve<Service>());
    // The registration hands out the existing component and makes no second Widget.
    EXPECT_EQ(&scope.GetContainer()->Resolve<Widget>(), &widget);

    world.Destroy(hud);
    Frame();
    // Once the component is destroyed, its registration yields an error and not a pointer to a
    // dead object.
    EXPECT_THROW(scope.GetContainer()->Resolve<Widget>(), ResolutionError);
}

TEST_F(LifetimeScopeTest, AFailedBuildIsLoggedAndLeavesTheScopeUnbuilt) {
    struct Needy : ITickable {
        // Needy is ticked and therefore made during the build, where the unregistered Widget makes
        // the constructor throw.
        explicit Needy(Container& c) { c.Resolve<Widget>(); }
        void Tick() override {}
    };
    ScopedCapture capture;
    SceneObject& object = world.CreateObject("Broken");
    object.SetActive(false);
    auto& scope = object.AddComponent<TestScope>();
    scope.configure = [](ContainerBuilder& b) { b.RegisterEntryPoint<Needy>(); };
    // The exception is caught and logged inside the activation, so it does not reach the test. The
    // container's name in the message is that of the object.
    object.SetActive(true);
    EXPECT_FALSE(scope.IsBuilt());
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "No registration of"));
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "in scope 'Broken'"));
}

}  // namespace
