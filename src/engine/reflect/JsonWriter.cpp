/*
 * Builds a JSON tree from visited members with a stack of open nodes. Slot yields the place in the
 * innermost node where the next value belongs; the Begin methods put an empty container there and
 * push it, so later members land inside it. FieldPath derives a member's position from the same
 * stack.
 */
#include "engine/reflect/JsonWriter.h"

#include "engine/reflect/AppendIndex.h"

namespace bw::engine {

JsonWriter::JsonWriter(nlohmann::json& target, const TypeRegistry& types, IReferenceResolver* references)
    : types(types), references(references) {
    // A target that is already an object keeps its members; anything else is replaced, since the
    // root frame takes members by name.
    if (!target.is_object()) target = nlohmann::json::object();
    Push(target, {});
}

nlohmann::json JsonWriter::Write(IReflected& record, const TypeRegistry& types,
                                 IReferenceResolver* references) {
    nlohmann::json result = nlohmann::json::object();
    JsonWriter writer(result, types, references);
    record.Fields(writer);
    return result;
}

nlohmann::json& JsonWriter::Slot(std::string_view name) {
    nlohmann::json& current = *frames.back().node;
    if (current.is_array()) return current.emplace_back();
    return current[std::string(name)];
}

bool JsonWriter::Null(std::string_view name, bool& isNull) {
    // A false isNull leaves the node untouched; calling Slot here regardless would add a stray
    // element to a list.
    if (isNull) Slot(name) = nullptr;
    return true;
}

bool JsonWriter::BeginRecord(std::string_view name) {
    nlohmann::json& node = Slot(name);
    node = nlohmann::json::object();
    Push(node, name);
    return true;
}

bool JsonWriter::BeginList(std::string_view name, size_t& count) {
    nlohmann::json& node = Slot(name);
    node = nlohmann::json::array();
    node.get_ref<nlohmann::json::array_t&>().reserve(count);
    Push(node, name);
    return true;
}

bool JsonWriter::BeginDictionary(std::string_view name, std::vector<std::string>& keys) {
    (void)keys;
    return BeginRecord(name);
}

std::string JsonWriter::FieldPath(std::string_view name) const {
    std::string path;
    for (size_t i = 1; i < frames.size(); ++i) {
        const bool inList = frames[i - 1].node->is_array();
        if (inList) {
            // The open element already stands in its list, hence size - 1; the member asked for
            // below is not yet added, hence size. With the first record of list "Items" open, "Id"
            // gets "Items", index 0, then ".Id".
            AppendIndex(path, frames[i - 1].node->size() - 1);
        } else {
            if (!path.empty()) path += '.';
            path += frames[i].name;
        }
    }
    if (frames.back().node->is_array()) return AppendIndex(path, frames.back().node->size());
    if (!path.empty()) path += '.';
    return path + std::string(name);
}

}  // namespace bw::engine
