/*
 * Pins down the order in which a world calls the life-cycle hooks of its components. A probe
 * component writes its calls into a shared trace, a script creates, switches and destroys objects
 * between frames, and the trace is compared with the expected list. Creation and activation act at
 * once, Start and the per-frame hooks come from the frame loop, and Destroy takes effect at the
 * end of a frame. The separate tests after the table cover handles, exceptions, end-of-life
 * listeners and the selection of hooks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/World.h"

using namespace bw::engine;

namespace {

using Trace = std::vector<std::string>;

// Writes every life-cycle call it receives as "Name.Hook"; `onUpdate` acts during its update.
class Probe : public Component {
public:
    // Keeps a reference to the trace, so the trace must outlive the probe, including the calls
    // made while the world is torn down.
    Probe(std::string name, Trace& trace) : name(std::move(name)), trace(trace) {}
    // Acts once: a script that wants a second action has to set it again.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override {
        Write("Update");
        // The function is moved out and the member cleared before the call. The action then runs
        // from a temporary, so it may set a new one or have the probe destroyed without pulling
        // the callable away under itself.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { trace.push_back(name + "." + hook); }
    std::string name;
    Trace& trace;
};

// Destruction runs from the last member to the first: world, loop, clock, then trace. The loop
// refers to the clock and the world to the loop, so neither loses what it was built on.
struct Fixture {
    Trace trace;  // outlives the world, whose end still disables and destroys what is left
    ManualClock clock;
    FrameLoop loop{clock};
    World world{loop};

    // One frame of exactly one fixed step.
    void Frame() {
        clock.Advance(0.02);
        loop.RunFrame();
    }
    // Puts "--label" between the hook calls, so the expected list shows which step of the script
    // caused which calls.
    void Mark(const std::string& label) { trace.push_back("--" + label); }
    // On an active object Awake and OnEnable have already been written when this returns; on an
    // inactive one nothing has.
    Probe& Add(SceneObject& object, const std::string& name) {
        return object.AddComponent<Probe>(name, trace);
    }
};

// One row of the table: the script drives a fresh fixture, and the trace must then match the
// expected list exactly, order included. The name becomes part of the googletest name, so it must
// be unique and made of letters, digits and underscores.
struct Case {
    const char* name;
    std::function<void(Fixture&)> script;
    Trace expected;
};

const Trace FramePhases = {"FixedUpdate", "Update", "LateUpdate"};

class Lifecycle : public testing::TestWithParam<Case> {};

TEST_P(Lifecycle, CallsInOrder) {
    Fixture fixture;
    GetParam().script(fixture);
    // Compared while the fixture is still alive, so the OnDisable and OnDestroy calls of its
    // teardown are not part of the expected lists.
    EXPECT_EQ(fixture.trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Lifecycle,
    testing::Values(
        Case{"CreatedOnActiveObject",
             [](Fixture& f) {
                 // Awake and OnEnable belong to the creation. Start waits for the first frame,
                 // runs ahead of FixedUpdate and does not come back in the second.
                 f.Add(f.world.CreateObject("o"), "A");
                 f.Mark("frame1");
                 f.Frame();
                 f.Mark("frame2");
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "--frame1", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate",
              "--frame2", "A.FixedUpdate", "A.Update", "A.LateUpdate"}},
        Case{"CreatedOnInactiveObjectWaitsForActivation",
             [](Fixture& f) {
                 SceneObject& o = f.world.CreateObject("o");
                 // Switched off before the component is added, so adding it and running a frame
                 // leave no entry; Awake itself is put off until the activation.
                 o.SetActive(false);
                 f.Add(o, "A");
                 f.Frame();
                 f.Mark("activate");
                 o.SetActive(true);
                 f.Frame();
             },
             {"--activate", "A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}},
        Case{"DisabledBeforeFirstFrameStartsWhenEnabled",
             [](Fixture& f) {
                 Probe& a = f.Add(f.world.CreateObject("o"), "A");
                 // Awake has run by now, so enabling later brings a second OnEnable but no second
                 // Awake. The frame in between does not use up Start, which comes with the first
                 // frame the component is enabled in.
                 a.SetEnabled(false);
                 f.Frame();
                 f.Mark("enable");
                 a.SetEnabled(true);
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "A.OnDisable", "--enable", "A.OnEnable", "A.Start", "A.FixedUpdate",
              "A.Update", "A.LateUpdate"}},
        Case{"ParentDeactivationDisablesChildren",
             [](Fixture& f) {
                 SceneObject& parent = f.world.CreateObject("p");
                 SceneObject& child = f.world.CreateObject("c", &parent);
                 f.Add(parent, "P");
                 f.Add(child, "C");
                 f.Mark("off");
                 // Reaches the child through the hierarchy although the child's own flag is
                 // untouched. The parent's components come first, both on the way down and on the
                 // way back up. The frame in between calls nothing, hence no Start.
                 parent.SetActive(false);
                 f.Frame();
                 f.Mark("on");
                 parent.SetActive(true);
             },
             {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "--off", "P.OnDisable", "C.OnDisable", "--on",
              "P.OnEnable", "C.OnEnable"}},
        Case{"DestroyedObjectEndsAtEndOfFrame",
             [](Fixture& f) {
                 SceneObject& o = f.world.CreateObject("o");
                 f.Add(o, "A");
                 f.Frame();
                 f.Mark("destroy");
                 // Destroy writes nothing by itself. The object already misses the updates of the
                 // next frame, and OnDisable and OnDestroy follow at that frame's end.
                 f.world.Destroy(o);
                 f.Mark("frame2");
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate", "--destroy",
              "--frame2", "A.OnDisable", "A.OnDestroy"}},
        Case{"DestroyedImmediatelyEndsAtOnceChildrenToo",
             [](Fixture& f) {
                 SceneObject& o = f.world.CreateObject("o");
                 f.Add(o, "A");
                 f.Add(f.world.CreateObject("c", &o), "C");
                 f.Mark("destroy");
                 // Ends the whole subtree before returning: first OnDisable for parent and child,
                 // then OnDestroy for both, so no OnDestroy runs while a part of the tree is still
                 // enabled.
                 f.world.DestroyImmediate(o);
                 f.Mark("frame");
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "--destroy", "A.OnDisable", "C.OnDisable",
              "A.OnDestroy", "C.OnDestroy", "--frame"}},
        Case{"DestroyedComponentOnly",
             [](Fixture& f) {
                 SceneObject& o = f.world.CreateObject("o");
                 f.Add(o, "A");
                 Probe& b = f.Add(o, "B");
                 // Destroying one component leaves its object and neighbour alone. B never had a
                 // frame, so it ends without Start, at the end of the frame in which A runs
                 // normally.
                 f.world.Destroy(b);
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "A.FixedUpdate", "A.Update",
              "A.LateUpdate", "B.OnDisable", "B.OnDestroy"}},
        Case{"DestroyedDuringAnotherUpdate",
             [](Fixture& f) {
                 Probe& a = f.Add(f.world.CreateObject("a"), "A");
                 SceneObject& b = f.world.CreateObject("b");
                 f.Add(b, "B");
                 f.Frame();
                 f.Mark("frame2");
                 // A was created first and so updates before B. B has had its FixedUpdate in this
                 // frame, but loses Update and LateUpdate once A asks for its destruction.
                 a.onUpdate = [&f, &b] { f.world.Destroy(b); };
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.FixedUpdate",
              "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "--frame2",
              "A.FixedUpdate", "B.FixedUpdate", "A.Update", "A.LateUpdate", "B.OnDisable", "B.OnDestroy"}},
        Case{"DeactivatedDuringAnotherUpdate",
             [](Fixture& f) {
                 Probe& a = f.Add(f.world.CreateObject("a"), "A");
                 SceneObject& b = f.world.CreateObject("b");
                 f.Add(b, "B");
                 // Unlike Destroy, switching off acts on the spot: B.OnDisable lands between
                 // A.Update and A.LateUpdate, and B gets neither of those two hooks.
                 a.onUpdate = [&b] { b.SetActive(false); };
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.FixedUpdate",
              "B.FixedUpdate", "A.Update", "B.OnDisable", "A.LateUpdate"}},
        Case{"AddedDuringUpdateStartsNextFrame",
             [](Fixture& f) {
                 SceneObject& o = f.world.CreateObject("o");
                 Probe& a = f.Add(o, "A");
                 // C wakes inside A's Update but gets no update or late update in that frame. In
                 // the next one its Start comes before the first FixedUpdate, even before that of
                 // the older A.
                 a.onUpdate = [&f, &o] { f.Add(o, "C"); };
                 f.Frame();
                 f.Mark("frame2");
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "C.Awake", "C.OnEnable",
              "A.LateUpdate", "--frame2", "C.Start", "A.FixedUpdate", "C.FixedUpdate", "A.Update", "C.Update",
              "A.LateUpdate", "C.LateUpdate"}},
        Case{"NeverActiveObjectIsDestroyedSilently",
             [](Fixture& f) {
                 SceneObject& o = f.world.CreateObject("o");
                 // Without an Awake there is nothing to undo, so the expected trace is empty: no
                 // OnDisable and no OnDestroy.
                 o.SetActive(false);
                 f.Add(o, "A");
                 f.world.Destroy(o);
                 f.Frame();
             },
             {}},
        Case{"DestroyThenDeactivateDuringSameFrame",
             [](Fixture& f) {
                 SceneObject& o = f.world.CreateObject("o");
                 f.Add(o, "A");
                 f.world.Destroy(o);
                 // The object still exists after Destroy, so this runs OnDisable at once. The end
                 // of the frame then adds OnDestroy alone and does not disable a second time.
                 o.SetActive(false);
                 f.Frame();
             },
             {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Lifecycle, HandlesReadGoneOnlyAfterTheEndOfTheFrame) {
    Fixture f;
    SceneObject& o = f.world.CreateObject("o");
    Handle<SceneObject> object(o);
    Handle<Probe> probe(f.Add(o, "A"));
    // A third way to watch the object, next to the two handles; it must change at the same moment
    // as they do.
    LifetimeRef life = o.Life();

    f.world.Destroy(o);
    // Destroy has merely marked the object. It can be used until the frame ends, and IsDestroying
    // is how a caller tells.
    EXPECT_TRUE(object);
    EXPECT_TRUE(probe);
    EXPECT_TRUE(o.IsDestroying());
    f.Frame();
    // From here on the object is gone, so the checks go through the handles and the life
    // reference, not through the plain reference.
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(object.IsGone());
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_FALSE(life.IsAlive());
}

TEST(Lifecycle, ExceptionInOneComponentDoesNotStopTheOthers) {
    struct Throwing : Component {
        void Update() override { throw std::runtime_error("broken"); }
    };
    // Must exist before the frame runs, because the exception does not reach the caller and shows
    // up in the log instead.
    ScopedCapture capture;
    Fixture f;
    SceneObject& o = f.world.CreateObject("o");
    // Added before the probe, so its Update throws first and the probe's Update has to follow in
    // spite of it.
    o.AddComponent<Throwing>();
    f.Add(o, "A");
    f.Frame();
    EXPECT_EQ(f.trace,
              (Trace{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    EXPECT_EQ(capture->Count(LogLevel::Exception, "broken"), 1u);
}

}  // namespace

namespace {

TEST(Lifecycle, ListenersOfAnEndingLifeSeeTheTargetGoneAndMayTouchTheObject) {
    Fixture f;
    SceneObject& o = f.world.CreateObject("o");
    Probe& a = f.Add(o, "A");
    Handle<Probe> handle(a);
    bool sawGone = false;
    // Called while the component is ending. The handle must read gone by then, and adding a
    // component to the dying object must neither fail nor disturb the destruction.
    Subscription subscription = a.Life().OnEnd([&] {
        sawGone = !handle;
        o.AddComponent<Component>();
    });
    f.world.Destroy(o);
    f.Frame();
    EXPECT_TRUE(sawGone);
    // Asking for the base type would match a component of any kind, so the one added by the
    // listener has not survived its object either.
    EXPECT_EQ(f.world.FindComponent<Component>(), nullptr);
}

}  // namespace

// Only the per-frame hooks that a kind has are called, from the first frame on and for good; a kind
// inherits them from its bases too, and disabling it for a while changes nothing of it.
TEST(Lifecycle, OnlyTheHooksAKindHasAreCalledEveryFrame) {
    struct Late : Component {
        int calls = 0;
        void LateUpdate() override { ++calls; }
    };
    struct Stepper : Component {
        int calls = 0;
        void Update() override { ++calls; }
    };
    // Declares no hook of its own; its Update comes from the base and must be found there.
    struct FromBase : Stepper {};
    // Has no per-frame hook at all, and sits among the others to show that such a kind is
    // tolerated.
    struct Quiet : Component {};
    Fixture fixture;
    SceneObject& object = fixture.world.CreateObject("Object");
    auto& late = object.AddComponent<Late>();
    auto& fromBase = object.AddComponent<FromBase>();
    object.AddComponent<Quiet>();
    for (int frame = 0; frame < 3; ++frame) fixture.Frame();
    fromBase.SetEnabled(false);
    fixture.Frame();
    fromBase.SetEnabled(true);
    late.SetEnabled(false);
    fixture.Frame();
    late.SetEnabled(true);
    for (int frame = 0; frame < 2; ++frame) fixture.Frame();
    // Seven frames run in total, 3 + 1 + 1 + 2, and each of the two components is disabled for one
    // of them. Late counts 3 + 1 + 0 + 2 = 6, and the other 3 + 0 + 1 + 2 = 6.
    EXPECT_EQ(late.calls, 6);
    EXPECT_EQ(fromBase.calls, 6);
}
