/*
 * Keeps a table from kind names to declaring functions and reads the typed settings those
 * functions ask for. Making a node takes two stages: the kind's function turns a setup into a
 * prototype with its ports, then the prototype's make function creates a node object for each
 * graph instance.
 */
#include "engine/graph/NodeRegistry.h"

#include "engine/graph/BuiltinNodes.h"
#include "engine/graph/EventNode.h"
#include "engine/graph/GraphError.h"

namespace bw::engine {

namespace {
// Returns a reference, so the null for an absent key is static and outlives the call. An absent
// key and an explicit null therefore look the same to the callers.
const nlohmann::json& Setting(const nlohmann::json& settings, std::string_view key) {
    static const nlohmann::json missing;
    auto found = settings.find(key);
    return found == settings.end() ? missing : *found;
}
}  // namespace

std::string NodeSetup::Text(std::string_view key) const {
    const nlohmann::json& value = Setting(settings, key);
    if (!value.is_string()) throw GraphError("setting '" + std::string(key) + "' must be a text");
    return value.get<std::string>();
}

// The fallback covers only an absent or null setting; a number here still throws, through the
// other overload.
std::string NodeSetup::Text(std::string_view key, std::string fallback) const {
    return Setting(settings, key).is_null() ? fallback : Text(key);
}

double NodeSetup::Number(std::string_view key, double fallback) const {
    const nlohmann::json& value = Setting(settings, key);
    if (value.is_null()) return fallback;
    if (!value.is_number()) throw GraphError("setting '" + std::string(key) + "' must be a number");
    return value.get<double>();
}

bool NodeSetup::Flag(std::string_view key, bool fallback) const {
    const nlohmann::json& value = Setting(settings, key);
    if (value.is_null()) return fallback;
    if (!value.is_boolean()) throw GraphError("setting '" + std::string(key) + "' must be true or false");
    return value.get<bool>();
}

// The built-in kinds are registered in the body, when all members exist. Both arguments are kept
// as references and must outlive the registry.
NodeRegistry::NodeRegistry(const TypeRegistry& reflection, const NativeValues& natives)
    : reflection(reflection), natives(natives) {
    RegisterBuiltinNodes(*this);
}

void NodeRegistry::Register(std::string kind, Kind declare) {
    kinds[std::move(kind)] = std::move(declare);
}

void NodeRegistry::RegisterEvent(const std::string& name,
                                 std::vector<std::pair<std::string, ValueSpec>> outputs) {
    // The lambdas capture copies of the name and outputs, because they run long after this call
    // has returned.
    Register(name, [name, outputs = std::move(outputs)](const NodeSetup&) {
        NodePrototype prototype;
        prototype.decl.FlowOut("out");
        // Flow output "out" takes index 0, so the arguments start at 1 in the order given. PerFlow
        // lets each raise keep its own arguments while an earlier flow is still running.
        for (const auto& [key, valueType] : outputs)
            prototype.decl.ValueOut(key, valueType, OutputMode::PerFlow);
        prototype.make = [name] { return std::unique_ptr<GraphNode>(std::make_unique<EventNode>(name)); };
        return prototype;
    });
}

// The map's transparent comparator allows this lookup without building a std::string.
const NodeRegistry::Kind* NodeRegistry::Find(std::string_view kind) const {
    auto found = kinds.find(kind);
    return found == kinds.end() ? nullptr : &found->second;
}

std::vector<std::string> NodeRegistry::KindNames() const {
    std::vector<std::string> names;
    names.reserve(kinds.size());
    for (const auto& entry : kinds) names.push_back(entry.first);
    return names;
}

}  // namespace bw::engine
