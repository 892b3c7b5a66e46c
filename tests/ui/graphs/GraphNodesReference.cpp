#include "ui/graphs/GraphNodesReference.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "engine/graph/GraphDefinition.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/GraphList.h"
#include "engine/graph/NativeValues.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "scene/units/graphs/UnitGraphTypes.h"
#include "ui/GameTypes.h"

namespace bw::test {
namespace {

using engine::NodeDecl;
using engine::NodeRegistry;
using engine::PortDecl;
using engine::PortKind;
using engine::ValueSpec;

// The graph registry as the game builds it (GameWorld): every class the content names, the engine's node
// kinds, and the units' values, events and nodes on top.
struct GameGraphs {
    GameGraphs() {
        GameTypes::Register(types);
        UnitGraphTypes::Register(nodes, natives);
    }

    engine::TypeRegistry types;
    engine::NativeValues natives;
    NodeRegistry nodes{types, natives};
};

// The engine's node kinds alone, to tell them from those the game adds.
struct EngineGraphs {
    engine::TypeRegistry types;
    engine::NativeValues natives;
    NodeRegistry nodes{types, natives};
};

std::string SpecText(const ValueSpec& valueType) {
    std::string text = engine::ValueTypeName(valueType.type);
    if (!valueType.name.empty()) text += ":" + valueType.name;
    return text;
}

// A port's default as an asset would write it.
std::string DefaultText(const engine::GraphValue& value) {
    switch (value.Type()) {
        case engine::ValueType::Bool:
            return value.AsBool() ? "true" : "false";
        case engine::ValueType::Int:
            return std::to_string(value.AsInt());
        case engine::ValueType::Double:
            return nlohmann::json(value.AsNumber()).dump();
        case engine::ValueType::Text:
            return nlohmann::json(value.AsText()).dump();
        case engine::ValueType::Enum:
            return value.AsEnum().name;
        case engine::ValueType::Id:
            return nlohmann::json(value.AsId().id).dump();
        case engine::ValueType::List: {
            std::string text = "[";
            for (const engine::GraphValue& item : value.AsList()->Items())
                text += (text.size() > 1 ? ", " : "") + DefaultText(item);
            return text + "]";
        }
        default:
            return value.Describe();
    }
}

std::string Ports(const NodeDecl& decl, PortKind kind) {
    std::string text;
    for (const PortDecl& port : decl.Ports()) {
        if (port.kind != kind) continue;
        if (!text.empty()) text += ", ";
        text += "`" + port.key + "`";
        if (kind == PortKind::ValueIn || kind == PortKind::ValueOut) text += " " + SpecText(port.valueType);
        if (kind == PortKind::ValueIn && !port.defaultValue.IsNone())
            text += " = " + DefaultText(port.defaultValue);
    }
    return text;
}

bool Has(const NodeDecl& decl, PortKind kind) {
    return std::ranges::any_of(decl.Ports(), [kind](const PortDecl& port) { return port.kind == kind; });
}

// Declares a node of `kind` with `settings` the way a graph asset does; the fault's text when it cannot be.
class Declarer {
public:
    explicit Declarer(const NodeRegistry& registry)
        : registry(registry),
          graph(engine::GraphDefinition::Parse({{"nodes", nlohmann::json::array()}}, "", registry)) {}

    std::optional<NodeDecl> Declare(const std::string& kind, const nlohmann::json& settings,
                                    std::string& fault) const {
        const NodeRegistry::Kind* declare = registry.Find(kind);
        if (!declare) {
            fault = "no kind " + kind;
            return std::nullopt;
        }
        engine::NodeSetup setup{settings, registry.Types(), registry.Reflection(), registry.Natives(),
                                *graph};
        try {
            return (*declare)(setup).decl;
        } catch (const engine::GraphError& e) {
            fault = e.what();
            return std::nullopt;
        }
    }

private:
    const NodeRegistry& registry;
    std::shared_ptr<const engine::GraphDefinition> graph;
};

// The kinds `names`, declared without settings, in three tables (events, flow nodes, value nodes) and a
// list of the kinds whose ports follow their settings.
void WriteKinds(std::ostream& out, const Declarer& declarer, const std::vector<std::string>& names) {
    struct Row {
        std::string name;
        NodeDecl decl;
    };
    std::vector<Row> events, flows, values;
    std::vector<std::pair<std::string, std::string>> set;
    for (const std::string& name : names) {
        std::string fault;
        std::optional<NodeDecl> decl = declarer.Declare(name, nlohmann::json::object(), fault);
        if (!decl) {
            set.emplace_back(name, fault);
        } else if (!Has(*decl, PortKind::FlowIn) && Has(*decl, PortKind::FlowOut)) {
            events.push_back({name, std::move(*decl)});
        } else if (Has(*decl, PortKind::FlowIn)) {
            flows.push_back({name, std::move(*decl)});
        } else {
            values.push_back({name, std::move(*decl)});
        }
    }
    const auto table = [&out](const char* title, const std::vector<Row>& rows, bool withFlows) {
        if (rows.empty()) return;
        out << "\n" << title << "\n\n";
        if (withFlows) {
            out << "| kind | flow in | flow out | inputs | outputs |\n| --- | --- | --- | --- | --- |\n";
        } else {
            out << "| kind | inputs | outputs |\n| --- | --- | --- |\n";
        }
        for (const Row& row : rows) {
            out << "| `" << row.name << "` | ";
            if (withFlows) {
                out << Ports(row.decl, PortKind::FlowIn) << " | " << Ports(row.decl, PortKind::FlowOut)
                    << " | ";
            }
            out << Ports(row.decl, PortKind::ValueIn) << " | " << Ports(row.decl, PortKind::ValueOut)
                << " |\n";
        }
    };
    table("Events (a flow starts at their `out`):", events, true);
    table("Flow nodes:", flows, true);
    table("Value nodes (computed when their outputs are read):", values, false);
    if (set.empty()) return;
    out << "\nKinds whose ports follow their settings (what a node without settings is refused with):\n\n";
    for (const auto& [name, fault] : set) out << "- `" << name << "`: " << fault << "\n";
}

// The graph type names of a method's inputs, as the "arguments" setting of its call names them.
nlohmann::json Arguments(const engine::MethodInfo& method, const engine::NativeValues& natives) {
    nlohmann::json arguments = nlohmann::json::array();
    for (const engine::ParamInfo& param : method.params) {
        if (param.out) continue;
        const engine::NativeValues::Converter* converter = natives.Find(param.type);
        arguments.push_back(converter ? SpecText(converter->valueType) : "?");
    }
    return arguments;
}

void WriteCallable(std::ostream& out, const Declarer& declarer, const GameGraphs& game,
                   const engine::TypeInfo& type) {
    out << "\n### `" << type.Name() << "` (`" << type.FullName() << "`)\n";
    if (!type.Methods().empty()) {
        out << "\n| method | `arguments` | inputs | outputs |\n| --- | --- | --- | --- |\n";
        for (const engine::MethodInfo& method : type.Methods()) {
            nlohmann::json settings = {{"type", type.FullName()}, {"method", method.name}};
            const bool overloaded = type.FindMethods(method.name).size() > 1;
            if (overloaded) settings["arguments"] = Arguments(method, game.natives);
            std::string fault;
            const std::optional<NodeDecl> decl = declarer.Declare("Call", settings, fault);
            out << "| `" << method.name << "`" << (method.awaitable ? " (awaited)" : "") << " | "
                << (overloaded ? "`" + settings["arguments"].dump() + "`" : "") << " | ";
            if (!decl) {
                out << "cannot be called: " << fault << " | |\n";
                continue;
            }
            std::string inputs;
            for (const PortDecl& port : decl->Ports()) {
                if (port.kind != PortKind::ValueIn || port.key == "target") continue;
                inputs += (inputs.empty() ? "`" : ", `") + port.key + "` " + SpecText(port.valueType);
            }
            out << inputs << " | " << Ports(*decl, PortKind::ValueOut) << " |\n";
        }
    }
    if (!type.Properties().empty()) {
        out << "\n| property | type | access |\n| --- | --- | --- |\n";
        for (const engine::PropertyInfo& property : type.Properties()) {
            std::string fault;
            const std::optional<NodeDecl> decl = declarer.Declare(
                "GetProperty", {{"type", type.FullName()}, {"property", property.name}}, fault);
            out << "| `" << property.name << "` | ";
            if (!decl) {
                out << "cannot be read: " << fault << " | |\n";
                continue;
            }
            out << SpecText(decl->Port(decl->Find("value")).valueType) << " | "
                << (property.set ? "`GetProperty`, `SetProperty`" : "`GetProperty`") << " |\n";
        }
    }
}

}  // namespace

std::string GraphNodesReference::Write() {
    const GameGraphs game;
    const EngineGraphs engineOnly;
    const Declarer declarer(game.nodes);
    std::ostringstream out;

    out << "# What behaviour graphs may use\n\n"
        << "Written from the game's graph registry by the test `GraphNodesReference.ListMatchesTheRegistry`\n"
        << "(`tests/ui/graphs/`), which fails when this file and the registry differ: do not edit "
           "it\n"
        << "by hand. After a change of the node kinds, the events or the calls by name, write it anew with\n"
        << "`BW_UPDATE_REFERENCE=1 build/release/tests/bw_tests_ui "
           "--gtest_filter=GraphNodesReference.*`.\n"
        << "How a graph file is written, the settings of the kinds and the variables of the units:\n"
        << "[behaviour-graphs.md](behaviour-graphs.md).\n";

    const engine::GraphTypes& types = game.nodes.Types();
    out << "\n## Value types\n\n"
        << "`none`, `bool`, `int`, `double`, `text`, `object` (`object:Class` for an object of a class), "
        << "`list`, `any`;\n";
    out << "enum types (`enum:Type`, an entry by its name):\n\n";
    for (const auto& [name, entries] : types.Enums()) {
        out << "- `enum:" << name << "`:";
        const char* separator = " ";
        for (const std::string& entry : entries) {
            out << separator << "`" << entry << "`";
            separator = ", ";
        }
        out << "\n";
    }
    out << "\nidentifier kinds (`id:Kind`, an identifier by its name):";
    const char* separator = " ";
    for (const std::string& kind : types.IdKinds()) {
        out << separator << "`id:" << kind << "`";
        separator = ", ";
    }
    out << ".\n";

    const std::vector<std::string> engineKinds = engineOnly.nodes.KindNames();
    std::vector<std::string> gameKinds;
    for (const std::string& name : game.nodes.KindNames()) {
        if (!std::ranges::binary_search(engineKinds, name)) gameKinds.push_back(name);
    }
    out << "\n## Node kinds of every graph\n";
    WriteKinds(out, declarer, engineKinds);
    out << "\n## Node kinds of the units' graphs\n";
    WriteKinds(out, declarer, gameKinds);

    out << "\n## Calls by name\n\n"
        << "A `Call` node (settings `type`, `method` and, for an overloaded method, `arguments`) calls a "
           "method\n"
        << "of the component or service on its `target` input (the graph's own object when unconnected);\n"
        << "`GetProperty` and `SetProperty` (settings `type`, `property`) read and write a property. A "
           "class\n"
        << "also answers the calls of its registered bases.\n";
    std::vector<const engine::TypeInfo*> callable;
    for (const engine::TypeInfo* type : game.types.All()) {
        if (!type->Methods().empty() || !type->Properties().empty()) callable.push_back(type);
    }
    std::ranges::sort(callable, {}, &engine::TypeInfo::FullName);
    for (const engine::TypeInfo* type : callable) WriteCallable(out, declarer, game, *type);
    return out.str();
}

}  // namespace bw::test
