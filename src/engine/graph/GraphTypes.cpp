/*
 * Turns the type names and JSON literals of graph assets into specs and values, checking enum and
 * identifier types against what was registered. Registration therefore has to come before parsing.
 * ParseLiteral handles arrays and the final type check and leaves single values to ParseScalar.
 * Whatever does not match ends in a GraphError.
 */
#include "engine/graph/GraphTypes.h"

#include "engine/graph/GraphError.h"
#include "engine/graph/GraphList.h"

namespace bw::engine {

// Registering a type again replaces its entries, and duplicate entries collapse in the set.
void GraphTypes::RegisterEnum(std::string type, std::vector<std::string> entries) {
    enums[std::move(type)] = std::set<std::string>(entries.begin(), entries.end());
}

void GraphTypes::RegisterIdKind(std::string kind) {
    idKinds.insert(std::move(kind));
}

ValueSpec GraphTypes::ParseSpec(std::string_view text) const {
    static const std::pair<const char*, ValueType> plain[] = {
        {"none", ValueType::None},     {"bool", ValueType::Bool}, {"int", ValueType::Int},
        {"double", ValueType::Double}, {"text", ValueType::Text}, {"object", ValueType::Object},
        {"list", ValueType::List},     {"any", ValueType::Any}};
    for (const auto& [name, type] : plain) {
        if (text == name) return {type, ""};
    }
    // Splits at the first colon: "enum:Door" gives the head "enum" and the name "Door", which must
    // be registered. An object's class name is taken without a check.
    const size_t colon = text.find(':');
    const std::string_view head = text.substr(0, colon);
    const std::string name(colon == std::string_view::npos ? "" : text.substr(colon + 1));
    if (head == "enum" && HasEnum(name)) return {ValueType::Enum, name};
    if (head == "id" && HasIdKind(name)) return {ValueType::Id, name};
    if (head == "object" && !name.empty()) return {ValueType::Object, name};
    throw GraphError("unknown type '" + std::string(text) + "'");
}

EnumEntry GraphTypes::MakeEntry(const std::string& type, const std::string& name) const {
    auto found = enums.find(type);
    if (found == enums.end()) throw GraphError("unknown enum type '" + type + "'");
    if (!found->second.contains(name)) throw GraphError("enum " + type + " has no entry '" + name + "'");
    return {type, name};
}

// Only the kind is checked; the identifier itself is accepted as it is.
IdEntry GraphTypes::MakeId(const std::string& kind, const std::string& id) const {
    if (!HasIdKind(kind)) throw GraphError("unknown identifier kind '" + kind + "'");
    return {kind, id};
}

GraphValue GraphTypes::ParseScalar(const nlohmann::json& literal, const ValueSpec& valueType) const {
    if (literal.is_null()) return {};
    if (literal.is_boolean()) return literal.get<bool>();
    // Integers are tested first because is_number is true for them too, and they would otherwise
    // become doubles.
    if (literal.is_number_integer()) return literal.get<int64_t>();
    if (literal.is_number()) return literal.get<double>();
    if (literal.is_string()) {
        const auto text = literal.get<std::string>();
        if (valueType.type == ValueType::Enum) return MakeEntry(valueType.name, text);
        if (valueType.type == ValueType::Id) return MakeId(valueType.name, text);
        return text;
    }
    // Exactly two keys are accepted, so an object with an extra one is refused.
    if (literal.is_object() && literal.size() == 2) {
        const auto type = literal.find("enum");
        const auto entry = literal.find("entry");
        if (type != literal.end() && entry != literal.end() && type->is_string() && entry->is_string())
            return MakeEntry(type->get<std::string>(), entry->get<std::string>());
        const auto kind = literal.find("id");
        const auto value = literal.find("value");
        if (kind != literal.end() && value != literal.end() && kind->is_string() && value->is_string())
            return MakeId(kind->get<std::string>(), value->get<std::string>());
    }
    throw GraphError("'" + literal.dump() + "' is no literal value");
}

GraphValue GraphTypes::ParseLiteral(const nlohmann::json& literal, const ValueSpec& valueType) const {
    GraphValue value;
    if (literal.is_array()) {
        std::vector<GraphValue> items;
        items.reserve(literal.size());
        // Items do not get the list's spec, so enum entries and identifiers in a list need the
        // object form. A nested array is refused by ParseScalar.
        for (const auto& item : literal) items.push_back(ParseScalar(item, {}));
        value = GraphList::Make(std::move(items));
    } else {
        value = ParseScalar(literal, valueType);
    }
    // Checked before converting: for a double, the literal 3 fits and becomes 3.0, while null is
    // refused. Null does fit object and list specs.
    if (!value.Fits(valueType)) {
        throw GraphError(std::string("expected ") + ValueTypeName(valueType.type) + ", found " +
                         value.Describe());
    }
    return value.ConvertedTo(valueType);
}

}  // namespace bw::engine
