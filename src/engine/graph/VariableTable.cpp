/*
 * Keeps named values in a map and raises OnChanged after a write. Define goes through Set, so a
 * first definition is announced too, while a name already defined stays silent.
 */
#include "engine/graph/VariableTable.h"

#include "engine/graph/GraphError.h"

namespace bw::engine {

const GraphValue* VariableTable::TryGet(std::string_view name) const {
    auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

const GraphValue& VariableTable::Get(std::string_view name, std::string_view owner) const {
    if (const GraphValue* value = TryGet(name)) return *value;
    throw GraphError("variable '" + std::string(name) + "' is not defined on " + std::string(owner));
}

void VariableTable::Set(std::string_view name, GraphValue value) {
    auto found = values.find(name);
    if (found == values.end()) found = values.emplace(std::string(name), GraphValue()).first;
    found->second = std::move(value);
    // A copy: a listener may write the variable again.
    const GraphValue current = found->second;
    // The name refers to the map's own key, which stays in place when a listener adds other
    // variables.
    OnChanged.Raise(found->first, current);
}

void VariableTable::Define(std::string_view name, GraphValue value) {
    if (!IsDefined(name)) Set(name, std::move(value));
}

}  // namespace bw::engine
