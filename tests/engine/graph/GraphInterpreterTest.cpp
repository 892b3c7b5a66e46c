/*
 * Runs graphs for a set number of frames and checks what they leave in variables, lists and the
 * log. A table plays stored fixtures and compares their variables; the other tests cover variable
 * scopes, waits, events, failures and the shuffler, partly with graphs written inline. Frames last
 * 0.02 s, so the expected values of timed graphs depend on exact frame counts. The usual order is
 * to spawn the object, set from code what the graph will read, advance frames and then look at the
 * variables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graph/GraphList.h"
#include "engine/graph/GraphWorld.h"
#include "engine/graph/SceneVariables.h"
#include "engine/graph/Shuffler.h"
#include "engine/log/ScopedCapture.h"

using namespace bw::engine;
using bw::engine::graphtest::GraphWorld;

namespace {

// One table row: play `fixture` for `frames` frames, then compare the variables listed in
// `expected`. The fixture name and frame count together form the test's name, so that pair must be
// unique and the fixture name may hold only letters, digits and underscores.
struct GraphCase {
    const char* fixture;
    int frames;
    std::vector<std::pair<std::string, GraphValue>> expected;
};

class GraphOutputs : public ::testing::TestWithParam<GraphCase> {};

TEST_P(GraphOutputs, ProduceTheirVariables) {
    const GraphCase& row = GetParam();
    GraphWorld graphs;
    SceneObject& object = graphs.Spawn("Unit", graphs.Load(row.fixture));
    graphs.Frames(row.frames);
    // Variables that a row does not list are not checked. A mismatch does not stop the loop, so
    // one run shows all wrong values of a fixture.
    for (const auto& [name, value] : row.expected) {
        EXPECT_EQ(GraphWorld::Variable(object, name), value)
            << name << " is " << GraphWorld::Variable(object, name).Describe();
    }
}

// The name generator appends the frame count because "wait" occurs three times; without it the
// names would collide, while now they are wait50, wait51 and wait52. Those rows pin the exact
// frame in which the wait ends, so a change of one frame in the timing fails at least one of them.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, GraphOutputs,
    ::testing::Values(
        GraphCase{"arithmetic", 1, {{"result", 14.5}, {"quotient", int64_t{3}}}},
        GraphCase{"branch", 1, {{"path", "no"}}},
        GraphCase{"foreach_sum", 1, {{"sum", int64_t{10}}, {"last", int64_t{10}}}},
        GraphCase{"sequence", 1, {{"x", int64_t{10}}}},
        GraphCase{"compare",
                  1,
                  {{"sumIsNear", true},
                   {"sameEntry", true},
                   {"otherEntry", false},
                   {"intIsDouble", true},
                   {"picked", "right"}}},
        GraphCase{
            "lists", 1, {{"count", int64_t{2}}, {"removed", true}, {"hasTwo", true}, {"first", int64_t{2}}}},
        // 53 frames of 0.02 s: ten periods of 0.1 s and a part of the eleventh.
        GraphCase{"timer", 53, {{"ticks", int64_t{10}}}},
        // The wait of 0.99 s begins in the first frame (at 0.02 s) and ends in the 51st (at 1.02 s).
        GraphCase{"wait", 50, {{"stage", int64_t{1}}}}, GraphCase{"wait", 51, {{"stage", int64_t{2}}}},
        GraphCase{"wait", 52, {{"stage", int64_t{3}}}}),
    [](const auto& info) { return std::string(info.param.fixture) + std::to_string(info.param.frames); });

TEST(GraphVariablesTest, ObjectVariablesSetFirstInCodeKeepTheirValueAndChangesAreTold) {
    GraphWorld graphs;
    SceneObject& object = graphs.world.CreateObject("Unit");
    auto& variables = object.AddComponent<GraphVariables>().Variables();
    variables.Set("path", "preset");
    std::vector<std::string> told;
    // Connected after the preset and before the graph is added, so `told` records only what the
    // graph's arrival and run change.
    Subscription changes = variables.OnChanged.Connect([&](const std::string& name, const GraphValue& value) {
        told.push_back(name + "=" + value.Describe());
    });
    object.AddComponent<GraphBehaviour>(graphs.Load("branch"));
    graphs.Frames(1);
    // A single entry proves two things: the graph's own declaration of "path" did not overwrite
    // "preset", which would have been told as well, and the later write by the flow was reported
    // once.
    EXPECT_EQ(told, (std::vector<std::string>{"path=text 'no'"}));
}

TEST(GraphVariablesTest, SceneVariablesAndListsAreSharedWithCode) {
    GraphWorld graphs;
    auto seen = GraphList::Make();
    // Spawned without a graph, so that the scene's "seen" can be set through this object before a
    // graph that declares the same variable starts.
    SceneObject& first = graphs.Spawn("First", nullptr);
    SceneVariables::Of(first.GetScene()).Set("seen", seen);
    // Two graphs of the scene append to the one list that code holds.
    auto graph = GraphDefinition::Parse(nlohmann::json::parse(R"({
          "variables": {"seen": {"type": "list", "scope": "scene"}},
          "nodes": [{"id": "start", "kind": "OnStart"}, {"id": "seen", "kind": "GetVariable", "settings": {"name": "seen"}},
                    {"id": "self", "kind": "Self"}, {"id": "add", "kind": "ListAdd"}],
          "flows": [["start.out", "add.in"]],
          "values": [["seen.value", "add.list"], ["self.result", "add.item"]]})"),
                                        "Appender", graphs.nodes);
    first.AddComponent<GraphBehaviour>(graph);
    SceneObject& second = graphs.Spawn("Second", graph);
    graphs.Frames(1);
    // Stops the test on a wrong count, since the reads of entries 0 and 1 below need both to
    // exist. The entries follow the order in which the two graphs were attached.
    ASSERT_EQ(seen->Count(), 2u);
    EXPECT_EQ(seen->At(0).AsObject().Object(), &first);
    EXPECT_EQ(seen->At(1).AsObject().Object(), &second);
    // A destroyed body stays in the list and reads as gone.
    graphs.world.Destroy(second);
    // Destroy takes effect at the end of a frame, so one must pass before the reference reads as
    // dead.
    graphs.Frames(1);
    EXPECT_FALSE(seen->At(1).AsObject().IsAlive());
    EXPECT_TRUE(seen->At(0).AsObject().IsAlive());
}

TEST(GraphWaitTest, WaitUntilResumesInTheFrameItsConditionHolds) {
    GraphWorld graphs;
    SceneObject& object = graphs.Spawn("Door", graphs.Load("wait_until"));
    graphs.Frames(5);
    EXPECT_EQ(GraphWorld::Variable(object, "passed"), false);
    // The condition is changed from code, not by the graph, and the very next frame must let the
    // flow pass.
    object.GetComponent<GraphVariables>()->Variables().Set("open", true);
    graphs.Frames(1);
    EXPECT_EQ(GraphWorld::Variable(object, "passed"), true);
}

TEST(GraphWaitTest, ScaledWaitStandsStillAtTimeScaleZeroAndUnscaledDoesNot) {
    GraphWorld graphs;
    // Builds two variants of the "wait" fixture that differ only in this setting. The node is
    // picked by position, so reordering the fixture's nodes would put the setting on the wrong
    // one, and the assignment replaces any settings the node already had.
    auto graph = [&](bool unscaled) {
        nlohmann::json source = GraphWorld::ReadFixture("wait");
        source["nodes"][2]["settings"] = {{"unscaled", unscaled}};
        return GraphDefinition::Parse(source, "wait", graphs.nodes);
    };
    SceneObject& scaled = graphs.Spawn("Scaled", graph(false));
    SceneObject& unscaled = graphs.Spawn("Unscaled", graph(true));
    // Set before the first frame, so no scaled time passes at all. Both graphs still start and
    // reach stage 1, where the wait of 0.99 s begins.
    graphs.loop.GetTime().SetTimeScale(0);
    // Sixty frames are 1.2 s of unscaled time, more than the wait needs; the scaled graph sees 0 s
    // and stays where it is.
    graphs.Frames(60);
    EXPECT_EQ(GraphWorld::Variable(scaled, "stage"), int64_t{1});
    EXPECT_NE(GraphWorld::Variable(unscaled, "stage"), int64_t{1});
}

TEST(GraphEventTest, EveryListeningGraphHearsARaiseWithItsArgumentsCopiedPerFlow) {
    GraphWorld graphs;
    auto graph = graphs.Load("event_copy");
    SceneObject& a = graphs.Spawn("A", graph);
    SceneObject& b = graphs.Spawn("B", graph);
    // Each object gets a list of its own, so the counts below show what each graph heard by
    // itself.
    for (SceneObject* object : {&a, &b})
        object->GetComponent<GraphVariables>()->Variables().Set("seen", GraphList::Make());
    graphs.Frames(1);
    // Two raises while the first flow still waits: each flow keeps its own "place".
    const GraphValue first[] = {ObjectRef::Of(a), "bench"};
    const GraphValue second[] = {ObjectRef::Of(a), "desk"};
    // Raised without a target, so B's graph hears it too, although the first argument refers to A.
    graphs.bus.Raise("EventUnitGoStart", first);
    graphs.Frames(5);
    graphs.bus.Raise("EventUnitGoStart", second);
    // Both flows have recorded their place by now. If they shared one set of arguments, the first
    // would have woken to find "desk" and the list would hold it twice.
    graphs.Frames(40);
    for (SceneObject* object : {&a, &b}) {
        const auto& seen = GraphWorld::Variable(*object, "seen").AsList();
        ASSERT_EQ(seen->Count(), 2u) << object->Name();
        EXPECT_EQ(seen->At(0), GraphValue("bench"));
        EXPECT_EQ(seen->At(1), GraphValue("desk"));
    }
}

TEST(GraphEventTest, ARaiseForOneTargetReachesOnlyTheGraphsOnIt) {
    GraphWorld graphs;
    auto graph = graphs.Load("event_copy");
    SceneObject& target = graphs.Spawn("Target", graph);
    SceneObject& other = graphs.Spawn("Other", graph);
    for (SceneObject* object : {&target, &other})
        object->GetComponent<GraphVariables>()->Variables().Set("seen", GraphList::Make());
    graphs.Frames(1);
    const GraphValue arguments[] = {ObjectRef::Of(target), "bench"};
    // This overload names the target. The same event raised without one reaches both graphs, as
    // the previous test shows, so an empty list on `other` comes from the targeting.
    graphs.bus.Raise(target, "EventUnitGoStart", arguments);
    graphs.Frames(30);
    EXPECT_EQ(GraphWorld::Variable(target, "seen").AsList()->Count(), 1u);
    EXPECT_TRUE(GraphWorld::Variable(other, "seen").AsList()->IsEmpty());
}

TEST(GraphEventTest, CustomEventsReachOnlyTheirObjectAndOnlyWhileEnabled) {
    GraphWorld graphs;
    auto graph = graphs.Load("custom_event");
    SceneObject& chosen = graphs.Spawn("Chosen", graph);
    SceneObject& other = graphs.Spawn("Other", graph);
    SceneObject& disabled = graphs.Spawn("Disabled", graph);
    graphs.Frames(1);
    disabled.GetComponent<GraphBehaviour>()->SetEnabled(false);
    // The results are read without another frame, so the triggered flow must have run before this
    // call returns.
    GraphBehaviour::TriggerCustomEvent(chosen, "AutoRecovery");
    GraphBehaviour::TriggerCustomEvent(disabled, "AutoRecovery");
    EXPECT_EQ(GraphWorld::Variable(chosen, "recovered"), true);
    EXPECT_EQ(GraphWorld::Variable(other, "recovered"), false);
    EXPECT_EQ(GraphWorld::Variable(disabled, "recovered"), false);
}

TEST(GraphFailureTest, AnExceptionEndsOnlyItsFlowAndNamesGraphNodeAndObject) {
    GraphWorld graphs;
    ScopedCapture log;
    // Two OnStart nodes give two independent flows that write the same variable. "bad" pulls its
    // value from "get", which fails on index 5 of an empty list; "good" must still set "done" to
    // true.
    auto graph = GraphDefinition::Parse(nlohmann::json::parse(R"({
          "variables": {"done": {"scope": "object", "value": false}},
          "nodes": [{"id": "start", "kind": "OnStart"}, {"id": "again", "kind": "OnStart"},
                    {"id": "get", "kind": "ListGet", "inputs": {"list": [], "index": 5}},
                    {"id": "bad", "kind": "SetVariable", "settings": {"name": "done"}},
                    {"id": "good", "kind": "SetVariable", "settings": {"name": "done"}, "inputs": {"value": true}}],
          "flows": [["start.out", "bad.in"], ["again.out", "good.in"]],
          "values": [["get.result", "bad.value"]]})"),
                                        "Faulty", graphs.nodes);
    SceneObject& object = graphs.Spawn("Nurse", graph);
    graphs.Frames(1);
    EXPECT_EQ(GraphWorld::Variable(object, "done"), true);
    // The message names "bad", the node being executed, and not "get", the node whose value it was
    // pulling when the error arose.
    EXPECT_TRUE(log->Contains(LogLevel::Error, "graph 'Faulty' on /Nurse, node 'bad': index 5 is outside"));
}

TEST(GraphFailureTest, AReadOfAnUndefinedVariableNamesTheVariableGraphAndObject) {
    GraphWorld graphs;
    ScopedCapture log;
    // "missing" is declared nowhere, but the node gives a scope, so the graph loads. Without the
    // scope it would be refused at load; with it the error appears only when "set" asks for the
    // value.
    auto graph = GraphDefinition::Parse(nlohmann::json::parse(R"({
          "variables": {"done": {"scope": "object", "value": false}},
          "nodes": [{"id": "start", "kind": "OnStart"},
                    {"id": "get", "kind": "GetVariable", "settings": {"name": "missing", "scope": "scene"}},
                    {"id": "set", "kind": "SetVariable", "settings": {"name": "done"}}],
          "flows": [["start.out", "set.in"]],
          "values": [["get.value", "set.value"]]})"),
                                        "Faulty", graphs.nodes);
    SceneObject& object = graphs.Spawn("Nurse", graph);
    graphs.Frames(1);
    // The failed read ends the flow before the write, so "done" keeps its declared value.
    EXPECT_EQ(GraphWorld::Variable(object, "done"), false);
    EXPECT_TRUE(log->Contains(LogLevel::Error,
                              "node 'set': variable 'missing' is not defined on graph 'Faulty' on /Nurse"));
}

TEST(GraphShufflerTest, KeepsItsFirstOrderUnlessAlwaysShuffling) {
    GraphWorld graphs;
    // A shuffler whose items must be ids of one kind. This registration and that of the id kind
    // come before `make` builds a graph with the node.
    Shuffler::Register(graphs.nodes, "ShufflerModuleIds", {ValueType::Id, "ModuleId"});
    graphs.nodes.Types().RegisterIdKind("ModuleId");
    // The shuffle node has no flow edge: "a" and then "b" each pull its result within one flow.
    // Comparing the two variables therefore compares two successive reads of the same node.
    auto make = [&](bool always, const char* kind, const char* list) {
        return GraphDefinition::Parse(
            nlohmann::json::parse(
                std::string(R"({"variables": {"a": {"scope": "object"}, "b": {"scope": "object"}},
              "nodes": [{"id": "start", "kind": "OnStart"},
                        {"id": "shuffle", "kind": ")") +
                kind + R"(", "inputs": {"inputList": )" + list + R"(, "alwaysShuffling": )" +
                (always ? "true" : "false") + R"(}},
                        {"id": "a", "kind": "SetVariable", "settings": {"name": "a"}},
                        {"id": "b", "kind": "SetVariable", "settings": {"name": "b"}}],
              "flows": [["start.out", "a.in"], ["a.out", "b.in"]],
              "values": [["shuffle.result", "a.value"], ["shuffle.result", "b.value"]]})"),
            "Shuffle", graphs.nodes);
    };
    const char* numbers = "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]";
    // A fixed seed gives the same orders on each run, so the check that two fresh shuffles differ
    // cannot fail now and then by chance.
    Random::Seed(7);
    SceneObject& kept = graphs.Spawn("Kept", make(false, "Shuffler", numbers));
    SceneObject& fresh = graphs.Spawn("Fresh", make(true, "Shuffler", numbers));
    SceneObject& empty = graphs.Spawn("Empty", make(false, "Shuffler", "[]"));
    ScopedCapture log;
    SceneObject& wrong = graphs.Spawn("Wrong", make(false, "ShufflerModuleIds", numbers));
    graphs.Frames(1);
    const auto& a = GraphWorld::Variable(kept, "a").AsList();
    EXPECT_EQ(a, GraphWorld::Variable(kept, "b").AsList());
    std::vector<int64_t> sorted;
    for (const auto& item : a->Items()) sorted.push_back(item.AsInt());
    std::sort(sorted.begin(), sorted.end());
    // Sorting the kept list must give back the input, which shows that the shuffle neither lost
    // nor repeated an item.
    EXPECT_EQ(sorted, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_NE(GraphWorld::Variable(fresh, "a").AsList()->Items(),
              GraphWorld::Variable(fresh, "b").AsList()->Items());
    EXPECT_TRUE(GraphWorld::Variable(empty, "a").AsList()->IsEmpty());
    // The graph with plain integers loads, and the item type is checked only when the node runs.
    // The error ends the flow before "a" is written, and as "a" has no declared value it stays
    // none.
    EXPECT_TRUE(GraphWorld::Variable(wrong, "a").IsNone());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "input 'inputList' holds int 1"));
}

}  // namespace
