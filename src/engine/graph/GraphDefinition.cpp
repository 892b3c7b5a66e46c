/*
 * Builds a checked graph from a JSON asset and can write it back as JSON. Parse hands an empty
 * definition to Parser, which reads variables and machines first because node kinds receive the
 * graph while they declare their ports. Nodes follow, then the edges that name them by id, and
 * last come the cycle check and the output offsets. A fault throws, so a half-filled graph does
 * not leave Parse. ToJson combines the raw JSON kept while parsing with the edges as they were
 * resolved.
 */
#include "engine/graph/GraphDefinition.h"

#include <map>

#include "engine/graph/GraphError.h"
#include "engine/graph/NodeRegistry.h"

namespace bw::engine {

// With the states "closed" and "open", "open" gives 1 and an unknown name gives -1.
int GraphDefinition::Machine::FindState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i] == state) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into the vector, so it holds while no variable is added. During parsing that
// is true from the first node on, since all variables are read by then.
const GraphDefinition::Variable* GraphDefinition::FindVariable(std::string_view variable) const {
    for (const Variable& v : variables) {
        if (v.name == variable) return &v;
    }
    return nullptr;
}

int GraphDefinition::FindMachine(std::string_view machine) const {
    for (size_t i = 0; i < machines.size(); ++i) {
        if (machines[i].name == machine) return static_cast<int>(i);
    }
    return -1;
}

// Reads one asset into a definition; every fault throws with the place it was found.
class GraphDefinition::Parser {
public:
    Parser(GraphDefinition& graph, const NodeRegistry& registry) : graph(graph), registry(registry) {}

    void Read(const nlohmann::json& source) {
        if (!source.is_object()) Fail("", "", "the graph is not a JSON object");
        ReadVariables(source);
        ReadMachines(source);
        if (!source.contains("nodes")) Fail("", "", "'nodes' is missing");
        const nlohmann::json& list = source["nodes"];
        if (!list.is_array()) Fail("", "", "'nodes' is not a list");
        // Tested before any node is built; exactly 4096 nodes still pass.
        if (list.size() > MaxNodes) Fail("", "", "more than " + std::to_string(MaxNodes) + " nodes");
        // All nodes come before the edges, so an edge may name a node from anywhere in the list.
        for (const auto& node : list) ReadNode(node);
        ReadEdges(Member(source, "flows"), true);
        ReadEdges(Member(source, "values"), false);
        CheckValueCycles();
        // Each port gets a slot, inputs and flow ports included, so firstOutput plus the port
        // index is unique in the graph. Nodes with 3, 2 and 4 ports begin at 0, 3 and 5, and
        // outputCount is 9.
        size_t offset = 0;
        for (Node& node : graph.nodes) {
            node.firstOutput = offset;
            offset += node.decl.Ports().size();
        }
        graph.outputCount = offset;
    }

private:
    // Empty arguments leave their part out. Node "a" with port "in" gives "Graph 'g': node 'a'
    // port 'in': ..."; with both empty the problem follows the graph's name directly.
    [[noreturn]] void Fail(const std::string& node, const std::string& port,
                           const std::string& problem) const {
        std::string message = "Graph '" + graph.name + "'";
        if (!node.empty()) message += ": node '" + node + "'";
        if (!port.empty()) message += " port '" + port + "'";
        throw GraphError(message + ": " + problem);
    }

    // An optional list member; an empty list when absent.
    static const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
        // Static, because the function returns a reference that must outlive the call.
        static const nlohmann::json empty = nlohmann::json::array();
        auto found = object.find(key);
        return found != object.end() ? *found : empty;
    }

    void ReadVariables(const nlohmann::json& source) {
        auto found = source.find("variables");
        if (found == source.end()) return;
        if (!found->is_object()) Fail("", "", "'variables' is not an object");
        // The raw object is kept so that ToJson can write the declarations back as given.
        graph.variablesSource = *found;
        for (const auto& [key, entry] : found->items()) {
            // Faults inside carry no place of their own; the catch adds the variable's name. That
            // includes JSON type errors, such as a "scope" that is a number.
            try {
                if (!entry.is_object()) throw GraphError("is not an object");
                Variable variable{key, VariableScope::Graph, {}, {}};
                variable.valueType = registry.Types().ParseSpec(entry.value("type", "any"));
                const std::string scope = entry.value("scope", "graph");
                if (scope == "object") {
                    variable.scope = VariableScope::Object;
                } else if (scope == "scene") {
                    variable.scope = VariableScope::Scene;
                } else if (scope != "graph") {
                    throw GraphError("unknown scope '" + scope + "'");
                }
                // Without "value" the variable starts as a default-built GraphValue, whatever its
                // declared type.
                if (auto value = entry.find("value"); value != entry.end())
                    variable.initial = registry.Types().ParseLiteral(*value, variable.valueType);
                graph.variables.push_back(std::move(variable));
            } catch (const std::exception& e) {
                Fail("", "", "variable '" + key + "': " + e.what());
            }
        }
    }

    void ReadMachines(const nlohmann::json& source) {
        if (!Member(source, "machines").is_array()) Fail("", "", "'machines' is not a list");
        graph.machinesSource = Member(source, "machines");
        for (const auto& entry : Member(source, "machines")) {
            Machine machine;
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
                Fail("", "", "a state machine without a name");
            machine.name = entry["name"].get<std::string>();
            for (const auto& state : Member(entry, "states")) {
                if (!state.is_string()) Fail("", "", "machine '" + machine.name + "': a state is no text");
                machine.states.push_back(state.get<std::string>());
            }
            // Must come before the next step, which calls front() on the states. A missing
            // "states" member also ends here, as Member returns an empty list for it.
            if (machine.states.empty()) Fail("", "", "machine '" + machine.name + "' has no states");
            // Without "initial" the first state is taken. For the states "closed" and "open" that
            // is index 0, while "initial": "open" gives 1.
            machine.initial = machine.FindState(entry.value("initial", machine.states.front()));
            if (machine.initial < 0) Fail("", "", "machine '" + machine.name + "': unknown initial state");
            // Looked up before the machine is added, or it would find itself.
            if (graph.FindMachine(machine.name) >= 0) Fail("", "", "machine '" + machine.name + "' twice");
            graph.machines.push_back(std::move(machine));
        }
    }

    void ReadNode(const nlohmann::json& entry) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string())
            Fail("", "", "a node without an id");
        const std::string id = entry["id"].get<std::string>();
        // Edge ends are split at their first dot, so an id "a.b" could not be addressed: "a.b.out"
        // would be read as node "a" with port "b.out".
        if (id.empty() || id.find('.') != std::string::npos)
            Fail(id, "", "an id may not be empty or hold '.'");
        if (ids.contains(id)) Fail(id, "", "the id is used twice");
        const std::string kind = entry.value("kind", "");
        const NodeRegistry::Kind* declare = registry.Find(kind);
        if (!declare) Fail(id, "", "unknown node kind '" + kind + "'");
        static const nlohmann::json noSettings = nlohmann::json::object();
        auto settings = entry.find("settings");
        if (settings != entry.end() && !settings->is_object()) Fail(id, "", "'settings' is not an object");
        // The values follow the member order of Node. The ports, the factory and the per-port
        // lists start empty and are filled once the kind has declared itself.
        Node node{id,
                  kind,
                  {},
                  {},
                  {},
                  {},
                  0,
                  settings != entry.end() ? *settings : noSettings,
                  nlohmann::json::object()};
        // The kind may shape its ports from the settings and the graph. At this point the graph
        // holds all variables and machines, but only the nodes listed earlier and no edges. The
        // catch adds the node's id to whatever the kind throws.
        try {
            NodeSetup setup{settings != entry.end() ? *settings : noSettings, registry.Types(),
                            registry.Reflection(), registry.Natives(), graph};
            NodePrototype prototype = (*declare)(setup);
            node.decl = std::move(prototype.decl);
            node.make = std::move(prototype.make);
        } catch (const std::exception& e) {
            Fail(id, "", e.what());
        }
        // Both lists have an entry for each port of whatever kind, so a port index works in either
        // without translation. Entries that do not apply to a port's kind stay unconnected.
        const size_t portCount = node.decl.Ports().size();
        node.flowTargets.assign(portCount, {-1, -1});
        node.sources.resize(portCount);
        // Defaults go in first, so the asset's "inputs" below replace only the ones they name.
        for (size_t i = 0; i < portCount; ++i) node.sources[i].literal = node.decl.Ports()[i].defaultValue;
        if (auto inputs = entry.find("inputs"); inputs != entry.end()) {
            if (!inputs->is_object()) Fail(id, "", "'inputs' is not an object");
            for (const auto& [key, literal] : inputs->items()) {
                const int port = node.decl.Find(key);
                // The -1 test has to stand first, because Port needs a valid index.
                if (port < 0 || node.decl.Port(port).kind != PortKind::ValueIn)
                    Fail(id, key, "unknown value input");
                try {
                    node.sources[static_cast<size_t>(port)].literal =
                        registry.Types().ParseLiteral(literal, node.decl.Port(port).valueType);
                    // Only literals the asset gave are kept here, so ToJson does not write out
                    // port defaults.
                    node.inputs[key] = literal;
                } catch (const std::exception& e) {
                    Fail(id, key, e.what());
                }
            }
        }
        // Taken before the push, the size is the index the node is about to get: 0 for the first
        // one.
        ids[id] = static_cast<int>(graph.nodes.size());
        graph.nodes.push_back(std::move(node));
    }

    // "node.port" into the node's index and the port's index, checking the port's kind.
    std::pair<int, int> End(const nlohmann::json& text, PortKind kind) {
        if (!text.is_string()) Fail("", "", "an edge end is no text: " + text.dump());
        const std::string end = text.get<std::string>();
        // Only the first dot splits, so a port key may hold dots itself: "door.open.now" is port
        // "open.now" of node "door".
        const size_t dot = end.find('.');
        if (dot == std::string::npos) Fail("", "", "the edge end '" + end + "' is not 'node.port'");
        const std::string nodeId = end.substr(0, dot);
        const std::string portKey = end.substr(dot + 1);
        auto found = ids.find(nodeId);
        if (found == ids.end()) Fail(nodeId, "", "dangling edge: there is no such node");
        const Node& node = graph.nodes[static_cast<size_t>(found->second)];
        const int port = node.decl.Find(portKey);
        // Indexed by the number of the PortKind, so the order here must follow that enum.
        static const char* names[] = {"flow input", "flow output", "value input", "value output"};
        if (port < 0 || node.decl.Port(port).kind != kind)
            Fail(nodeId, portKey, std::string("dangling edge: no ") + names[static_cast<int>(kind)]);
        return {found->second, port};
    }

    void ReadEdges(const nlohmann::json& edges, bool flows) {
        if (!edges.is_array()) Fail("", "", flows ? "'flows' is not a list" : "'values' is not a list");
        // The count runs on over both calls, so the limit holds for flow and value edges together:
        // 10000 flows and 7000 values are refused, though each list alone would pass.
        edgeCount += edges.size();
        if (edgeCount > MaxEdges) Fail("", "", "more than " + std::to_string(MaxEdges) + " edges");
        for (const auto& edge : edges) {
            if (!edge.is_array() || edge.size() != 2)
                Fail("", "", "an edge is not [from, to]: " + edge.dump());
            const auto from = End(edge[0], flows ? PortKind::FlowOut : PortKind::ValueOut);
            const auto to = End(edge[1], flows ? PortKind::FlowIn : PortKind::ValueIn);
            Node& source = graph.nodes[static_cast<size_t>(from.first)];
            Node& target = graph.nodes[static_cast<size_t>(to.first)];
            if (flows) {
                // A flow edge is stored at its source, so an output leads to one target at most,
                // while several outputs may lead into the same flow input.
                auto& slot = source.flowTargets[static_cast<size_t>(from.second)];
                if (slot.first >= 0) Fail(source.id, source.decl.Port(from.second).key, "already connected");
                slot = to;
                continue;
            }
            // A value edge is stored at its target, the other way round: an input has one source
            // at most, while an output may feed many inputs.
            Source& slot = target.sources[static_cast<size_t>(to.second)];
            const PortDecl& in = target.decl.Port(to.second);
            if (slot.node >= 0) Fail(target.id, in.key, "already connected");
            const ValueSpec& out = source.decl.Port(from.second).valueType;
            if (!Compatible(out, in.valueType)) {
                Fail(target.id, in.key,
                     std::string("a ") + ValueTypeName(out.type) + " output cannot feed a " +
                         ValueTypeName(in.valueType.type) + " input");
            }
            // The literal stays in the slot beside the connection; a node index of 0 or more marks
            // the input as connected.
            slot.node = from.first;
            slot.port = from.second;
        }
    }

    // Int may feed Double, but Double may not feed Int. Any on either side passes, which leaves a
    // mismatch to show when the graph runs. Otherwise the types must be equal, and their names too
    // when both have one.
    static bool Compatible(const ValueSpec& out, const ValueSpec& in) {
        if (out.type == ValueType::Any || in.type == ValueType::Any) return true;
        if (out.type == ValueType::Int && in.type == ValueType::Double) return true;
        if (out.type != in.type) return false;
        return out.name.empty() || in.name.empty() || out.name == in.name;
    }

    // Reading a computed output reads the inputs behind it, so a ring of value edges would never
    // come to an end. Edges into stored outputs count as well. Flow edges are not checked, so a
    // flow may lead back to an earlier node.
    void CheckValueCycles() {
        // 0 unvisited, 1 on the current path, 2 done.
        std::vector<int> state(graph.nodes.size(), 0);
        for (size_t i = 0; i < graph.nodes.size(); ++i) Visit(static_cast<int>(i), state);
    }

    // Walks depth first from a node to the sources of its inputs. If A reads B and B reads A, A is
    // marked 1, then B, and B finds A still at 1, so the fault names B's port. The recursion goes
    // no deeper than the number of nodes.
    void Visit(int index, std::vector<int>& state) {
        auto& mark = state[static_cast<size_t>(index)];
        // Nodes that are done are not walked again, so shared sources do not multiply the work.
        if (mark == 2) return;
        const Node& node = graph.nodes[static_cast<size_t>(index)];
        // Set before the inputs are followed, so a node that feeds itself is caught too.
        mark = 1;
        for (size_t port = 0; port < node.sources.size(); ++port) {
            const int from = node.sources[port].node;
            if (from < 0) continue;
            if (state[static_cast<size_t>(from)] == 1)
                Fail(node.id, node.decl.Ports()[port].key, "the value edges form a cycle");
            Visit(from, state);
        }
        mark = 2;
    }

    GraphDefinition& graph;
    const NodeRegistry& registry;
    // Node id to index in graph.nodes; used for the duplicate check and to resolve edge ends.
    std::map<std::string, int> ids;
    size_t edgeCount = 0;
};

// Edges come out grouped by node, not in the order the asset listed them. Empty settings, inputs,
// variables and machines are left out.
nlohmann::json GraphDefinition::ToJson() const {
    nlohmann::json out = {{"nodes", nlohmann::json::array()},
                          {"flows", nlohmann::json::array()},
                          {"values", nlohmann::json::array()}};
    if (!variablesSource.empty()) out["variables"] = variablesSource;
    if (!machinesSource.empty()) out["machines"] = machinesSource;
    // The reverse of Parser::End: indices back into "node.port".
    auto end = [this](int node, int port) {
        const Node& n = nodes[static_cast<size_t>(node)];
        return n.id + "." + n.decl.Port(port).key;
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        nlohmann::json entry = {{"id", node.id}, {"kind", node.kind}};
        if (!node.settings.empty()) entry["settings"] = node.settings;
        if (!node.inputs.empty()) entry["inputs"] = node.inputs;
        out["nodes"].push_back(std::move(entry));
        for (size_t port = 0; port < node.flowTargets.size(); ++port) {
            const auto [target, targetPort] = node.flowTargets[port];
            if (target >= 0)
                out["flows"].push_back(
                    {end(static_cast<int>(i), static_cast<int>(port)), end(target, targetPort)});
        }
        for (size_t port = 0; port < node.sources.size(); ++port) {
            const Source& source = node.sources[port];
            if (source.node >= 0)
                out["values"].push_back(
                    {end(source.node, source.port), end(static_cast<int>(i), static_cast<int>(port))});
        }
    }
    return out;
}

std::shared_ptr<const GraphDefinition> GraphDefinition::Parse(const nlohmann::json& source, std::string name,
                                                              const NodeRegistry& registry) {
    auto graph = std::make_shared<GraphDefinition>();
    graph->name = std::move(name);
    Parser parser(*graph, registry);
    try {
        parser.Read(source);
    } catch (const GraphError&) {
        // Already names the graph. This handler must stand before the general one, which would
        // also catch a GraphError and put the name in front twice.
        throw;
    } catch (const std::exception& e) {
        // JSON errors raised outside the inner handlers, such as an "initial" that is no text, get
        // at least the graph's name.
        throw GraphError("Graph '" + graph->name + "': " + e.what());
    }
    return graph;
}

}  // namespace bw::engine
