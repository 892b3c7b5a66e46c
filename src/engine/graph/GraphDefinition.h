#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/GraphNode.h"
#include "engine/graph/GraphValue.h"
#include "engine/graph/NodeDecl.h"

namespace bw::engine {

class NodeRegistry;

enum class VariableScope { Graph, Object, Scene };

// A graph asset, parsed and checked: its nodes with their ports, where each flow output leads and where
// each value input comes from, its declared variables and its state machines. Shared by every instance.
class GraphDefinition {
public:
    struct Source {
        int node = -1;  // -1: the literal (or the port's default)
        int port = -1;
        GraphValue literal;
    };
    struct Node {
        std::string id;
        std::string kind;
        NodeDecl decl;
        std::function<std::unique_ptr<GraphNode>()> make;
        // Per port: the target of a flow output (node, port; -1 when unconnected) and the source of a value
        // input.
        std::vector<std::pair<int, int>> flowTargets;
        std::vector<Source> sources;
        size_t firstOutput = 0;   // where this node's stored outputs begin in an instance
        nlohmann::json settings;  // as the asset gave them, for writing the graph back
        nlohmann::json inputs;
    };
    struct Variable {
        std::string name;
        VariableScope scope;
        ValueSpec valueType;
        GraphValue initial;
    };
    struct Machine {
        std::string name;
        std::vector<std::string> states;
        int initial = 0;
        int FindState(std::string_view state) const;
    };

    // Throws GraphError naming the graph, the node and the port of the first fault found.
    static std::shared_ptr<const GraphDefinition> Parse(const nlohmann::json& source, std::string name,
                                                        const NodeRegistry& registry);

    // The asset's form of the graph: parsing it again gives the same graph.
    nlohmann::json ToJson() const;

    const std::string& Name() const { return name; }
    const std::vector<Node>& Nodes() const { return nodes; }
    const std::vector<Variable>& Variables() const { return variables; }
    const std::vector<Machine>& Machines() const { return machines; }
    const Variable* FindVariable(std::string_view variable) const;
    // The index of the machine, or -1.
    int FindMachine(std::string_view machine) const;
    size_t OutputCount() const { return outputCount; }

    static constexpr size_t MaxNodes = 4096;
    static constexpr size_t MaxEdges = 16384;

private:
    class Parser;

    std::string name;
    std::vector<Node> nodes;
    std::vector<Variable> variables;
    std::vector<Machine> machines;
    nlohmann::json variablesSource = nlohmann::json::object();
    nlohmann::json machinesSource = nlohmann::json::array();
    size_t outputCount = 0;
};

}  // namespace bw::engine
