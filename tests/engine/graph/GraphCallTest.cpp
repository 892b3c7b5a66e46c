/*
 * Exercises graph nodes that reach C++ component members by name. CallWorld registers the members
 * of Walker before a graph is parsed, because Call nodes are resolved at load, and SpawnWalker
 * puts variables, a walker and the graph on one object. A test then advances whole frames of 0.02
 * s and reads what the flow left in the object's variables or in the walker itself. The later
 * tests use the same setup for calls that suspend, for a state machine and for objects destroyed
 * while their flows are waiting or running.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graph/GraphError.h"
#include "engine/graph/GraphWorld.h"
#include "engine/log/ScopedCapture.h"
#include "engine/tasks/Await.h"

using namespace bw::engine;
using bw::engine::graphtest::GraphWorld;

namespace {

// A component whose members graphs call by name.
class Walker : public Component {
public:
    // Reached by graphs in two ways: as the writable property "Position", bound to this field, and
    // through X() as the property "X".
    double x = 0;
    int calls = 0;
    void Step(double distance) {
        x += distance;
        ++calls;
    }
    double X() const { return x; }
    int64_t Add(int64_t a, int64_t b) { return a + b; }
    // The extra 0.5 shows which overload ran: 2 and 3 give 5 from the integer version and 5.5 from
    // this one.
    double Add(double a, double b) { return a + b + 0.5; }
    // A graph sees the returned bool as the output "result" and the reference parameter as a
    // second output, "name". On a miss `name` is left untouched.
    bool TryFind(int64_t key, std::string& name) const {
        if (key != 7) return false;
        name = "seven";
        return true;
    }
    // Destroys the object whose member is running. That works because the world removes objects at
    // the end of the frame, so this call and the flow behind it can still finish.
    void Vanish() { GetWorld().Destroy(Object()); }
    Task<int64_t> Slow(double seconds) {
        co_await Delay(seconds);
        co_return 42;
    }
};

struct CallWorld : GraphWorld {
    CallWorld() {
        // The names in braces become the port names that the graphs below use. Add needs its types
        // spelled out, since &Walker::Add alone does not say which overload is meant.
        types.Register<Walker>("Test.Walker")
            .Base<Component>()
            .Method("Step", &Walker::Step, {"distance"})
            .Method<int64_t, int64_t, int64_t>("Add", &Walker::Add, {"a", "b"})
            .Method<double, double, double>("Add", &Walker::Add, {"a", "b"})
            .Method("TryFind", &Walker::TryFind, {"key", "name"})
            .Method("Slow", &Walker::Slow, {"seconds"})
            .Method("Vanish", &Walker::Vanish)
            .Property("X", &Walker::X)
            .Property("Position", &Walker::x);
        // This is the name that graphs write in a node's "type" setting, not "Test.Walker".
        natives.RegisterComponent<Walker>("Walker");
    }
    // The variables and the walker are attached before the graph behaviour, so both are already on
    // the object when the graph arrives.
    SceneObject& SpawnWalker(const std::string& name, const std::shared_ptr<const GraphDefinition>& graph) {
        SceneObject& object = world.CreateObject(name);
        object.AddComponent<GraphVariables>();
        object.AddComponent<Walker>();
        object.AddComponent<GraphBehaviour>(graph);
        return object;
    }
    std::shared_ptr<const GraphDefinition> Parse(const char* json) {
        return GraphDefinition::Parse(nlohmann::json::parse(json), "Calls", nodes);
    }
};

TEST(GraphCallTest, CallsOverloadsOutParametersAndPropertiesByName) {
    CallWorld graphs;
    // The flow edges fix the order: Position is set to 1.5, then Step adds 1. The node "x" has no
    // flow edge and is read when s5 asks for its value, which is after the step, so it yields 2.5
    // and not 0 or 1.5.
    auto graph = graphs.Parse(R"({
      "variables": {"ints": {"scope": "object"}, "doubles": {"scope": "object"}, "found": {"scope": "object"},
                    "name": {"scope": "object"}, "x": {"scope": "object"}},
      "nodes": [{"id": "start", "kind": "OnStart"},
                {"id": "ints", "kind": "Call", "settings": {"type": "Walker", "method": "Add", "arguments": ["int", "int"]},
                 "inputs": {"a": 2, "b": 3}},
                {"id": "doubles", "kind": "Call", "settings": {"type": "Walker", "method": "Add", "arguments": ["double", "double"]},
                 "inputs": {"a": 2, "b": 3}},
                {"id": "find", "kind": "Call", "settings": {"type": "Walker", "method": "TryFind"}, "inputs": {"key": 7}},
                {"id": "move", "kind": "SetProperty", "settings": {"type": "Walker", "property": "Position"}, "inputs": {"value": 1.5}},
                {"id": "step", "kind": "Call", "settings": {"type": "Walker", "method": "Step"}, "inputs": {"distance": 1}},
                {"id": "x", "kind": "GetProperty", "settings": {"type": "Walker", "property": "X"}},
                {"id": "s1", "kind": "SetVariable", "settings": {"name": "ints"}},
                {"id": "s2", "kind": "SetVariable", "settings": {"name": "doubles"}},
                {"id": "s3", "kind": "SetVariable", "settings": {"name": "found"}},
                {"id": "s4", "kind": "SetVariable", "settings": {"name": "name"}},
                {"id": "s5", "kind": "SetVariable", "settings": {"name": "x"}}],
      "flows": [["start.out", "ints.in"], ["ints.out", "doubles.in"], ["doubles.out", "find.in"], ["find.out", "move.in"],
                ["move.out", "step.in"], ["step.out", "s1.in"], ["s1.out", "s2.in"], ["s2.out", "s3.in"],
                ["s3.out", "s4.in"], ["s4.out", "s5.in"]],
      "values": [["ints.result", "s1.value"], ["doubles.result", "s2.value"], ["find.result", "s3.value"],
                 ["find.name", "s4.value"], ["x.value", "s5.value"]]})");
    SceneObject& object = graphs.SpawnWalker("Walker", graph);
    graphs.Frames(1);
    // Both Add nodes receive the same literals 2 and 3; only their "arguments" setting selects the
    // overload, and the result keeps that overload's type.
    EXPECT_EQ(GraphWorld::Variable(object, "ints"), int64_t{5});
    EXPECT_EQ(GraphWorld::Variable(object, "doubles"), 5.5);
    EXPECT_EQ(GraphWorld::Variable(object, "found"), true);
    EXPECT_EQ(GraphWorld::Variable(object, "name"), "seven");
    EXPECT_EQ(GraphWorld::Variable(object, "x"), 2.5);
}

TEST(GraphCallTest, CallsThatNameNoMemberAreRefusedAtLoad) {
    CallWorld graphs;
    // Each row pairs a node's settings with the end of the expected message. Leaving out
    // "arguments" for an overloaded method and giving types that fit no overload are separate
    // errors.
    const std::pair<const char*, const char*> rows[] = {
        {R"({"type": "Walker", "method": "Add"})", "Walker.Add is overloaded: give its 'arguments'"},
        {R"({"type": "Walker", "method": "Fly"})", "Walker has no method 'Fly'"},
        {R"({"type": "Runner", "method": "Step"})", "unknown type 'Runner'"},
        {R"({"type": "Walker", "method": "Add", "arguments": ["text", "text"]})",
         "no overload of Walker.Add fits the node"}};
    for (const auto& [settings, error] : rows) {
        const std::string json =
            std::string(R"({"nodes": [{"id": "c", "kind": "Call", "settings": )") + settings + "}]}";
        try {
            graphs.Parse(json.c_str());
            // Reached only if the parse succeeds. ADD_FAILURE does not leave the function, so the
            // remaining rows are still checked.
            ADD_FAILURE() << settings;
        } catch (const GraphError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Graph 'Calls': node 'c': ") + error);
        }
    }
}

TEST(GraphCallTest, AnAwaitedCallHoldsTheFlowUntilItsTaskEnds) {
    CallWorld graphs;
    auto graph = graphs.Parse(R"({
      "variables": {"answer": {"scope": "object", "value": 0}},
      "nodes": [{"id": "start", "kind": "OnStart"},
                {"id": "slow", "kind": "Call", "settings": {"type": "Walker", "method": "Slow"}, "inputs": {"seconds": 0.5}},
                {"id": "set", "kind": "SetVariable", "settings": {"name": "answer"}}],
      "flows": [["start.out", "slow.in"], ["slow.out", "set.in"]],
      "values": [["slow.result", "set.value"]]})");
    SceneObject& object = graphs.SpawnWalker("Walker", graph);
    // Ten frames are 0.2 s, short of the 0.5 s delay, so "answer" still has its declared 0. Twenty
    // more make 0.6 s, by which time the task has returned 42 and "slow.out" has fired.
    graphs.Frames(10);
    EXPECT_EQ(GraphWorld::Variable(object, "answer"), int64_t{0});
    graphs.Frames(20);
    EXPECT_EQ(GraphWorld::Variable(object, "answer"), int64_t{42});
}

TEST(GraphStateMachineTest, DrivesAWalkOverFrames) {
    CallWorld graphs;
    SceneObject& object = graphs.SpawnWalker("Walker", graphs.Load("walk"));
    GraphRuntime* runtime = object.GetComponent<GraphBehaviour>()->Runtime();
    auto* walker = object.GetComponent<Walker>();
    graphs.Frames(1);
    // Idle entered and left for Walking at once; the first update already walked one step.
    EXPECT_EQ(runtime->CurrentState(0), 1);
    graphs.Frames(9);
    // Ten frames have run in all, each adding 2.0 * 0.02 = 0.04, so x is about 0.4. The tolerance
    // absorbs the rounding of repeated addition.
    EXPECT_NEAR(walker->x, 10 * 2.0 * 0.02, 1e-9);
    EXPECT_EQ(GraphWorld::Variable(object, "arrived"), false);
    graphs.Frames(20);
    // 2 units per second pass 0.99 in the 25th frame of 0.02 s, and the walk stops there.
    EXPECT_EQ(runtime->CurrentState(0), 2);
    // Thirty frames have run but only 25 stepped: 24 steps reach 0.96, below 0.99, and the 25th
    // reaches 1.0. A higher count would mean the walking state kept updating after it was left.
    EXPECT_EQ(walker->calls, 25);
    EXPECT_NEAR(walker->x, 1.0, 1e-9);
    EXPECT_EQ(GraphWorld::Variable(object, "arrived"), true);
}

TEST(GraphLifetimeTest, DestroyingTheOwnerMidWaitEndsItsFlows) {
    CallWorld graphs;
    // One flow waits a second before stepping the walker. The other starts anew on each update,
    // passes to the next frame and then waits on a condition that is never true, so waiting flows
    // pile up.
    auto graph = graphs.Parse(R"({
      "nodes": [{"id": "start", "kind": "OnStart"}, {"id": "wait", "kind": "Wait", "inputs": {"seconds": 1}},
                {"id": "frame", "kind": "OnUpdate"}, {"id": "next", "kind": "WaitNextFrame"},
                {"id": "until", "kind": "WaitUntil", "inputs": {"condition": false}},
                {"id": "step", "kind": "Call", "settings": {"type": "Walker", "method": "Step"}, "inputs": {"distance": 1}}],
      "flows": [["start.out", "wait.in"], ["wait.out", "step.in"], ["frame.out", "next.in"], ["next.out", "until.in"]]})");
    SceneObject& object = graphs.SpawnWalker("Walker", graph);
    graphs.Frames(10);
    EXPECT_GT(graphs.scheduler.WaitingCount(), 1u);
    // Only 0.2 s have passed, so the one-second wait is still pending here. The 80 frames that
    // follow last 1.6 s, long enough for it to come due if it had survived.
    graphs.world.Destroy(object);
    // Resuming any of the waits would step a freed walker: under ASan this run is the test.
    graphs.Frames(80);
    // Zero also covers the flows held by "until", which could never have ended by themselves.
    EXPECT_EQ(graphs.scheduler.WaitingCount(), 0u);
}

TEST(GraphLifetimeTest, AFlowMayDestroyItsOwnObject) {
    CallWorld graphs;
    auto graph = graphs.Parse(R"({
      "variables": {"after": {"scope": "object", "value": false}},
      "nodes": [{"id": "event", "kind": "EventUnitGoStart"},
                {"id": "vanish", "kind": "Call", "settings": {"type": "Walker", "method": "Vanish"}},
                {"id": "set", "kind": "SetVariable", "settings": {"name": "after"}, "inputs": {"value": true}}],
      "flows": [["event.out", "vanish.in"], ["vanish.out", "set.in"]]})");
    SceneObject& object = graphs.SpawnWalker("Walker", graph);
    graphs.Frames(1);
    const GraphValue unit[] = {ObjectRef::Of(object), {}};
    // No frame runs between this raise and the check of "after", so the flow must run inside
    // Raise, through Vanish and on to the node after it.
    graphs.bus.Raise("EventUnitGoStart", unit);
    // The object goes at the end of the frame; its flow ran to its end.
    EXPECT_EQ(GraphWorld::Variable(object, "after"), true);
    // This frame carries out the destruction. `object` must not be used afterwards, so the test
    // looks only at the bus.
    graphs.Frames(1);
    EXPECT_EQ(graphs.bus.ListenerCount("EventUnitGoStart"), 0u);
    graphs.bus.Raise("EventUnitGoStart", unit);
}

}  // namespace
