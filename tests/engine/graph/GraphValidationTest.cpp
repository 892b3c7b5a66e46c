/*
 * Checks how graphs are read from JSON and written back. A table feeds the parser one malformed
 * graph per row and compares the whole error text, so the graph, node and port named in it are
 * part of the contract. The last test goes the other way: it writes loaded fixtures out, parses
 * the result and expects the same JSON again. No frames are run, since loading alone decides each
 * outcome.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graph/GraphError.h"
#include "engine/graph/GraphWorld.h"

using namespace bw::engine;
using bw::engine::graphtest::GraphWorld;

namespace {

// `name` becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. `json` must be valid JSON that is wrong only as a graph, and `error` is the full
// expected message.
struct MalformedCase {
    const char* name;
    const char* json;
    const char* error;
};

class MalformedGraphs : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedGraphs, AreRefusedNamingGraphNodeAndPort) {
    GraphWorld graphs;
    const MalformedCase& row = GetParam();
    // Only GraphError counts as a refusal. Text that is not JSON at all makes nlohmann throw its
    // own exception, which is not caught here and fails the test.
    try {
        GraphDefinition::Parse(nlohmann::json::parse(row.json), "Bad", graphs.nodes);
        // FAIL returns from the test, so a graph that is wrongly accepted is reported here and
        // never reaches the comparison.
        FAIL() << "accepted";
    } catch (const GraphError& error) {
        EXPECT_EQ(std::string(error.what()), row.error);
    }
}

// Ports are looked up by edge type. In ValueIntoFlow, "in" does exist on Branch, but as a flow
// input, so a value edge finds "no value input" there; in DanglingPort, a flow edge finds no flow
// input on Not. InputTwice shows that a value input takes one edge, the second being refused, and
// ValueCycle that two nodes may not feed each other. When a message changes, its row must change
// too, down to the punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedGraphs,
    ::testing::Values(
        MalformedCase{"NoNodes", R"({})", "Graph 'Bad': 'nodes' is missing"},
        MalformedCase{"UnknownKind", R"({"nodes": [{"id": "a", "kind": "Teleport"}]})",
                      "Graph 'Bad': node 'a': unknown node kind 'Teleport'"},
        MalformedCase{"DuplicateId",
                      R"({"nodes": [{"id": "a", "kind": "OnStart"}, {"id": "a", "kind": "OnStart"}]})",
                      "Graph 'Bad': node 'a': the id is used twice"},
        MalformedCase{"UnknownInput", R"({"nodes": [{"id": "a", "kind": "Not", "inputs": {"vlaue": true}}]})",
                      "Graph 'Bad': node 'a' port 'vlaue': unknown value input"},
        MalformedCase{"WrongLiteral",
                      R"({"nodes": [{"id": "a", "kind": "Not", "inputs": {"value": "yes"}}]})",
                      "Graph 'Bad': node 'a' port 'value': expected bool, found text 'yes'"},
        MalformedCase{
            "UnknownEnumEntry",
            R"({"nodes": [{"id": "a", "kind": "Equal", "inputs": {"a": {"enum": "Mood", "entry": "Happy"}}}]})",
            "Graph 'Bad': node 'a' port 'a': enum Mood has no entry 'Happy'"},
        MalformedCase{"UnknownType", R"({"variables": {"v": {"type": "float"}}, "nodes": []})",
                      "Graph 'Bad': variable 'v': unknown type 'float'"},
        MalformedCase{"UnknownScope", R"({"variables": {"v": {"scope": "world"}}, "nodes": []})",
                      "Graph 'Bad': variable 'v': unknown scope 'world'"},
        MalformedCase{"DanglingNode",
                      R"({"nodes": [{"id": "a", "kind": "OnStart"}], "flows": [["a.out", "b.in"]]})",
                      "Graph 'Bad': node 'b': dangling edge: there is no such node"},
        MalformedCase{"DanglingPort",
                      R"({"nodes": [{"id": "a", "kind": "OnStart"}, {"id": "b", "kind": "Not"}],
                          "flows": [["a.out", "b.in"]]})",
                      "Graph 'Bad': node 'b' port 'in': dangling edge: no flow input"},
        MalformedCase{"ValueIntoFlow",
                      R"({"nodes": [{"id": "a", "kind": "Not"}, {"id": "b", "kind": "Branch"}],
                          "values": [["a.result", "b.in"]]})",
                      "Graph 'Bad': node 'b' port 'in': dangling edge: no value input"},
        MalformedCase{"TypeMismatch",
                      R"({"nodes": [{"id": "a", "kind": "ListCount"}, {"id": "b", "kind": "Not"}],
                          "values": [["a.result", "b.value"]]})",
                      "Graph 'Bad': node 'b' port 'value': a int output cannot feed a bool input"},
        MalformedCase{
            "InputTwice",
            R"({"nodes": [{"id": "a", "kind": "Not"}, {"id": "b", "kind": "Not"}, {"id": "c", "kind": "Not"}],
                          "values": [["a.result", "c.value"], ["b.result", "c.value"]]})",
            "Graph 'Bad': node 'c' port 'value': already connected"},
        MalformedCase{"ValueCycle",
                      R"({"nodes": [{"id": "a", "kind": "Not"}, {"id": "b", "kind": "Not"}],
                          "values": [["a.result", "b.value"], ["b.result", "a.value"]]})",
                      "Graph 'Bad': node 'b' port 'value': the value edges form a cycle"},
        MalformedCase{"UndeclaredVariable",
                      R"({"nodes": [{"id": "a", "kind": "GetVariable", "settings": {"name": "x"}}]})",
                      "Graph 'Bad': node 'a': variable 'x' is not declared and the node gives no scope"},
        MalformedCase{"UnknownState",
                      R"({"machines": [{"name": "m", "states": ["A"]}],
                          "nodes": [{"id": "a", "kind": "StateEnter", "settings": {"machine": "m", "state": "B"}}]})",
                      "Graph 'Bad': node 'a': machine 'm' has no state 'B'"},
        MalformedCase{"BadEdge", R"({"nodes": [], "flows": [["a"]]})",
                      "Graph 'Bad': an edge is not [from, to]: [\"a\"]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(GraphWriteBackTest, AWrittenGraphParsesToTheSameGraph) {
    GraphWorld graphs;
    // These fixtures cover literals, lists, loops and waits between them; the name is passed on to
    // Parse so that an error would say which one failed.
    for (const char* fixture : {"wait", "compare", "lists", "foreach_sum"}) {
        const nlohmann::json written = graphs.Load(fixture)->ToJson();
        const nlohmann::json again = GraphDefinition::Parse(written, fixture, graphs.nodes)->ToJson();
        // Comparing two written forms avoids depending on how the fixture file spells things. It
        // cannot notice something dropped by the first write, because that would be absent from
        // both sides.
        EXPECT_EQ(written, again) << fixture;
        // The counts close that gap by going back to the fixture itself: a node or value edge lost
        // on the way out makes the sizes differ.
        EXPECT_EQ(written["nodes"].size(), GraphWorld::ReadFixture(fixture)["nodes"].size()) << fixture;
        EXPECT_EQ(written["values"].size(), GraphWorld::ReadFixture(fixture)["values"].size()) << fixture;
    }
}

}  // namespace
