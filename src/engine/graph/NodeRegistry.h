#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graph/GraphNode.h"
#include "engine/graph/GraphTypes.h"
#include "engine/graph/NodeDecl.h"

namespace bw::engine {

class GraphDefinition;
class NativeValues;
class TypeRegistry;

// What a node kind is given when a graph asset declares one of its nodes.
struct NodeSetup {
    const nlohmann::json& settings;  // the node's "settings" object ({} when it has none)
    const GraphTypes& types;
    const TypeRegistry& reflection;
    const NativeValues& natives;
    const GraphDefinition& graph;  // the variables and state machines declared so far

    // A setting of the node; throws GraphError when it is missing or of another JSON kind.
    std::string Text(std::string_view key) const;
    std::string Text(std::string_view key, std::string fallback) const;
    double Number(std::string_view key, double fallback) const;
    bool Flag(std::string_view key, bool fallback) const;
};

// A declared node: its ports, and how each graph instance makes its own node object.
struct NodePrototype {
    NodeDecl decl;
    std::function<std::unique_ptr<GraphNode>()> make;
};

// The node kinds graph assets may name: the built-in ones, the game's events and custom nodes. Filled at
// start-up; read-only while graphs load.
class NodeRegistry {
public:
    using Kind = std::function<NodePrototype(const NodeSetup&)>;

    // With the built-in kinds; calls by name go through `reflection`.
    NodeRegistry(const TypeRegistry& reflection, const NativeValues& natives);
    NodeRegistry(const NodeRegistry&) = delete;
    NodeRegistry& operator=(const NodeRegistry&) = delete;

    // Registering a kind again replaces it.
    void Register(std::string kind, Kind declare);
    // A node kind with fixed ports whose node class T has a default constructor.
    template <class T>
    void Register(std::string kind, std::function<void(NodeDecl&)> ports) {
        Register(std::move(kind), [ports = std::move(ports)](const NodeSetup&) {
            NodePrototype prototype;
            ports(prototype.decl);
            prototype.make = [] { return std::unique_ptr<GraphNode>(std::make_unique<T>()); };
            return prototype;
        });
    }
    // An event class: a node named after it that hears every raise of `name` on the event bus and gives
    // the event's arguments in the outputs named here, in order.
    void RegisterEvent(const std::string& name, std::vector<std::pair<std::string, ValueSpec>> outputs);

    const Kind* Find(std::string_view kind) const;
    // The names of every registered kind, in alphabetical order.
    std::vector<std::string> KindNames() const;
    GraphTypes& Types() { return types; }
    const GraphTypes& Types() const { return types; }
    const TypeRegistry& Reflection() const { return reflection; }
    const NativeValues& Natives() const { return natives; }

private:
    const TypeRegistry& reflection;
    const NativeValues& natives;
    GraphTypes types;
    std::map<std::string, Kind, std::less<>> kinds;
};

}  // namespace bw::engine
