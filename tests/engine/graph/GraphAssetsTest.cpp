/*
 * Checks graphs end to end: loading them from content, attaching them to objects, and running
 * their lifecycle events, random draws, service calls and raised events. GraphWorld supplies the
 * types, node kinds, event bus and world; a test spawns objects with a parsed definition and runs
 * frames to let the flows act. Results are read back from object variables, from a list or service
 * shared through a scene variable, or from the captured log.
 */
#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Random.h"
#include "engine/graph/GraphAssets.h"
#include "engine/graph/GraphList.h"
#include "engine/graph/GraphWorld.h"
#include "engine/graph/SceneVariables.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"

using namespace bw::engine;
using bw::engine::graphtest::GraphWorld;

namespace {

TEST(GraphAssetsTest, LoadsEachGraphOnceAndLogsTheFaultsOfABrokenOne) {
    GraphWorld graphs;
    AssetDatabase assets{BW_TEST_FIXTURES_DIR, graphs.types};
    GraphAssets library(assets, graphs.nodes);
    auto wait = library.Load("graphs/wait");
    ASSERT_TRUE(wait);
    // Equal pointers show that the second Load returns the definition already held.
    EXPECT_EQ(wait, library.Load("graphs/wait"));
    ScopedCapture log;
    // A graph with a fault yields null, and the log names the file, the node and the unknown kind.
    EXPECT_FALSE(library.Load("graphs/broken"));
    EXPECT_TRUE(log->Contains(LogLevel::Error,
                              "Cannot load graph graphs/broken.json: Graph 'graphs/broken': node "
                              "'jump': unknown node kind 'Teleport'"));
    // The path would climb out of the content folder, so it is refused with an error of its own.
    EXPECT_FALSE(library.Load("../outside"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "'../outside' is not a path inside the content folder"));
}

TEST(GraphAssetsTest, ABehaviourNamesItsGraphByPathThroughTheWorldsGraphAssets) {
    GraphWorld graphs;
    AssetDatabase assets{BW_TEST_FIXTURES_DIR, graphs.types};
    GraphAssets library(assets, graphs.nodes);
    // Kept in a local so that the library stays provided while the behaviour looks for its graph.
    Subscription provided = graphs.world.Services().Provide(library);
    SceneObject& object = graphs.Spawn("Unit", nullptr);
    auto behaviour = std::make_unique<GraphBehaviour>();
    nlohmann::json fields = {{"graph", "graphs/branch"}};
    // The fields are read before the component joins the object, so the path is already set when
    // the behaviour starts.
    JsonReader::Read(fields, *behaviour, graphs.types);
    object.AddComponent(std::move(behaviour));
    graphs.Frames(1);
    EXPECT_EQ(GraphWorld::Variable(object, "path"), "no");
}

TEST(GraphLifecycleTest, EnableDisableAndDestroyRunTheirFlows) {
    GraphWorld graphs;
    auto log = GraphList::Make();
    SceneObject& holder = graphs.Spawn("Holder", nullptr);
    // The scene variable and `log` refer to the same list, so the test can still read it after the
    // object and its graph are destroyed.
    SceneVariables::Of(holder.GetScene()).Set("log", log);
    nlohmann::json source = {{"variables", {{"log", {{"type", "list"}, {"scope", "scene"}}}}},
                             {"nodes", nlohmann::json::array()},
                             {"flows", nlohmann::json::array()},
                             {"values", nlohmann::json::array()}};
    // This node reads the shared list; each ListAdd below takes its `list` input from it.
    source["nodes"].push_back({{"id", "list"}, {"kind", "GetVariable"}, {"settings", {{"name", "log"}}}});
    // Builds one small chain per event. For "OnStart" the node OnStart flows into addOnStart,
    // which appends the text "OnStart" to the list.
    for (const char* event : {"OnEnable", "OnStart", "OnDisable", "OnDestroy"}) {
        const std::string add = std::string("add") + event;
        source["nodes"].push_back({{"id", event}, {"kind", event}});
        source["nodes"].push_back({{"id", add}, {"kind", "ListAdd"}, {"inputs", {{"item", event}}}});
        source["flows"].push_back({std::string(event) + ".out", add + ".in"});
        source["values"].push_back({"list.value", add + ".list"});
    }
    SceneObject& object = graphs.Spawn("Unit", GraphDefinition::Parse(source, "Lifecycle", graphs.nodes));
    graphs.Frames(1);
    object.GetComponent<GraphBehaviour>()->SetEnabled(false);
    object.GetComponent<GraphBehaviour>()->SetEnabled(true);
    graphs.world.Destroy(object);
    // Completes the destruction, so that the flows of OnDisable and OnDestroy have run.
    graphs.Frames(1);
    std::vector<std::string> events;
    for (const GraphValue& item : log->Items()) events.push_back(item.AsText());
    // Enabling again repeats OnEnable but not OnStart, and destroying an enabled object disables
    // it first.
    EXPECT_EQ(events, (std::vector<std::string>{"OnEnable", "OnStart", "OnDisable", "OnEnable", "OnDisable",
                                                "OnDestroy"}));
}

TEST(GraphRandomTest, TheSharedGeneratorsSeedFixesWhatGraphsDraw) {
    GraphWorld graphs;
    // Makes a fresh list at the start, adds one random number for each of the eight items and
    // stores the list once the loop has completed. The draw is a value input of `add`, so the flow
    // itself never passes through it.
    auto graph = GraphDefinition::Parse(nlohmann::json::parse(R"({
      "variables": {"drawn": {"scope": "object"}},
      "nodes": [{"id": "start", "kind": "OnStart"}, {"id": "new", "kind": "NewList"},
                {"id": "each", "kind": "ForEach", "inputs": {"list": [1, 2, 3, 4, 5, 6, 7, 8]}},
                {"id": "draw", "kind": "RandomInt", "inputs": {"min": 0, "max": 1000}},
                {"id": "add", "kind": "ListAdd"}, {"id": "set", "kind": "SetVariable", "settings": {"name": "drawn"}}],
      "flows": [["start.out", "new.in"], ["new.out", "each.in"], ["each.body", "add.in"], ["each.completed", "set.in"]],
      "values": [["new.list", "add.list"], ["draw.result", "add.item"], ["new.list", "set.value"]]})"),
                                        "Draw", graphs.nodes);
    auto draw = [&] {
        // Seeding before every run puts the generator back to the same state, so both runs must
        // draw the same eight numbers.
        Random::Seed(42);
        // Both runs share one definition, but `drawn` belongs to the object, so each has its own
        // list.
        SceneObject& object = graphs.Spawn("Unit", graph);
        graphs.Frames(1);
        return GraphWorld::Variable(object, "drawn").AsList()->Items();
    };
    const auto first = draw();
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first, draw());
    // The lower bound 0 can be drawn, while the upper bound 1000 cannot.
    for (const GraphValue& value : first) EXPECT_TRUE(value.AsInt() >= 0 && value.AsInt() < 1000);
}

// A service of the game that graphs reach through a scene variable.
class Ledger : public IReflected {
public:
    int64_t total = 0;
    // Adds up over calls and returns the new total: two deposits of 5 give 5 and then 10.
    int64_t Deposit(int64_t amount) { return total += amount; }
};

TEST(GraphCallTest, CallsAServicePublishedInAVariable) {
    GraphWorld graphs;
    // The graph's "Ledger" finds this type by the last part of its registered name, and "amount"
    // names the input that supplies the argument.
    graphs.types.Register<Ledger>("Test.Ledger").Method("Deposit", &Ledger::Deposit, {"amount"});
    Ledger ledger;
    SceneObject& holder = graphs.Spawn("Holder", nullptr);
    // Published before the graphs start, as their OnStart flow reads the variable at once.
    SceneVariables::Of(holder.GetScene()).Set("ledger", ObjectRef::Service(ledger));
    auto graph = GraphDefinition::Parse(nlohmann::json::parse(R"({
      "variables": {"ledger": {"type": "object", "scope": "scene"}},
      "nodes": [{"id": "start", "kind": "OnStart"}, {"id": "ledger", "kind": "GetVariable", "settings": {"name": "ledger"}},
                {"id": "pay", "kind": "Call", "settings": {"type": "Ledger", "method": "Deposit"}, "inputs": {"amount": 5}}],
      "flows": [["start.out", "pay.in"]],
      "values": [["ledger.value", "pay.target"]]})"),
                                        "Pay", graphs.nodes);
    graphs.Spawn("A", graph);
    graphs.Spawn("B", graph);
    graphs.Frames(1);
    // Both objects paid 5 into the same Ledger, so the variable carries a reference and not a
    // copy.
    EXPECT_EQ(ledger.total, 10);
}

TEST(GraphEventTest, AGraphThatRaisesTheEventItHearsIsStoppedAtTheNestingLimit) {
    GraphWorld graphs;
    ScopedCapture log;
    // The node that hears the event leads straight to one that raises it again, so each raise
    // would nest another without end.
    auto graph = GraphDefinition::Parse(nlohmann::json::parse(R"({
      "nodes": [{"id": "heard", "kind": "EventUnitGoStart"},
                {"id": "raise", "kind": "RaiseEvent", "settings": {"event": "EventUnitGoStart", "arguments": 2}}],
      "flows": [["heard.out", "raise.in"]]})"),
                                        "Echo", graphs.nodes);
    graphs.Spawn("Echo", graph);
    graphs.Frames(1);
    // The raise runs its listeners at once and returns when the limit has cut the chain, so the
    // log can be checked without another frame.
    graphs.bus.Raise("EventUnitGoStart");
    EXPECT_TRUE(
        log->Contains(LogLevel::Error, "graph 'Echo' on /Echo, node 'heard': flows nest more than 64 deep"));
}

}  // namespace
