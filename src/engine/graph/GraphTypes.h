#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/GraphValue.h"
#include "engine/graph/ValueType.h"

namespace bw::engine {

// The value types that graph assets may name: the built-in kinds, and the enum types and identifier kinds
// the game registers. Turns type names and literal JSON values of an asset into specs and values.
class GraphTypes {
public:
    void RegisterEnum(std::string type, std::vector<std::string> entries);
    void RegisterIdKind(std::string kind);
    bool HasEnum(std::string_view type) const { return enums.find(type) != enums.end(); }
    bool HasIdKind(std::string_view kind) const { return idKinds.find(kind) != idKinds.end(); }
    // The registered enum types with their entries, and the identifier kinds, in alphabetical order.
    const std::map<std::string, std::set<std::string>, std::less<>>& Enums() const { return enums; }
    const std::set<std::string, std::less<>>& IdKinds() const { return idKinds; }

    // "int", "double", "bool", "text", "object", "object:Class", "list", "any", "enum:Type", "id:Kind";
    // throws GraphError for anything else.
    ValueSpec ParseSpec(std::string_view text) const;
    // A literal for a port or variable of `valueType`: null, a bool, a number, a text (the entry's name or
    // the identifier, for enum and id specs), {"enum": Type, "entry": Name}, {"id": Kind, "value": Text}, or
    // an array of such scalars (a new list). Throws GraphError when it does not fit.
    GraphValue ParseLiteral(const nlohmann::json& literal, const ValueSpec& valueType) const;

private:
    GraphValue ParseScalar(const nlohmann::json& literal, const ValueSpec& valueType) const;
    EnumEntry MakeEntry(const std::string& type, const std::string& name) const;
    IdEntry MakeId(const std::string& kind, const std::string& id) const;

    std::map<std::string, std::set<std::string>, std::less<>> enums;
    std::set<std::string, std::less<>> idKinds;
};

}  // namespace bw::engine
