/*
 * Implements the tagged value that graphs pass around, and the list built from it. The As methods
 * are strict readers that throw through Mismatch, while Fits tells beforehand whether a value
 * suits a spec and ConvertedTo then applies the one implicit conversion, int to double. Describe
 * supplies the "found" part of the error messages. List methods that take an index check it first
 * and throw when it is out of range.
 */
#include "engine/graph/GraphValue.h"

#include <cmath>

#include "engine/graph/GraphError.h"
#include "engine/graph/GraphList.h"
#include "engine/objects/SceneObject.h"

namespace bw::engine {

const char* ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::None:
            return "none";
        case ValueType::Bool:
            return "bool";
        case ValueType::Int:
            return "int";
        case ValueType::Double:
            return "double";
        case ValueType::Text:
            return "text";
        case ValueType::Object:
            return "object";
        case ValueType::Enum:
            return "enum";
        case ValueType::Id:
            return "id";
        case ValueType::List:
            return "list";
        case ValueType::Any:
            return "any";
    }
    return "?";
}

// A null pointer leaves the value at none, so a value made here does not hold a null list.
GraphValue::GraphValue(std::shared_ptr<GraphList> value) {
    if (value) storage = std::move(value);
}

// The table is indexed by the variant's alternative, so its order must match the order of the
// storage's types; a new alternative needs an entry at the same place.
ValueType GraphValue::Type() const {
    static constexpr ValueType kinds[] = {ValueType::None,   ValueType::Bool, ValueType::Int,
                                          ValueType::Double, ValueType::Text, ValueType::Object,
                                          ValueType::Enum,   ValueType::Id,   ValueType::List};
    return kinds[storage.index()];
}

void GraphValue::Mismatch(const char* wanted) const {
    throw GraphError(std::string("expected ") + wanted + ", found " + Describe());
}

bool GraphValue::AsBool() const {
    if (!Is<bool>()) Mismatch("bool");
    return std::get<bool>(storage);
}

int64_t GraphValue::AsInt() const {
    if (!Is<int64_t>()) Mismatch("int");
    return std::get<int64_t>(storage);
}

// Accepts an int as well, which AsInt does not do in return for a double. Ints beyond 2^53 may
// lose precision here.
double GraphValue::AsNumber() const {
    if (Is<int64_t>()) return static_cast<double>(std::get<int64_t>(storage));
    if (!Is<double>()) Mismatch("number");
    return std::get<double>(storage);
}

const std::string& GraphValue::AsText() const {
    if (!Is<std::string>()) Mismatch("text");
    return std::get<std::string>(storage);
}

// None reads as an empty reference, so an unset object input does not throw; other types do.
ObjectRef GraphValue::AsObject() const {
    if (IsNone()) return {};
    if (!Is<ObjectRef>()) Mismatch("object");
    return std::get<ObjectRef>(storage);
}

const EnumEntry& GraphValue::AsEnum() const {
    if (!Is<EnumEntry>()) Mismatch("enum entry");
    return std::get<EnumEntry>(storage);
}

const IdEntry& GraphValue::AsId() const {
    if (!Is<IdEntry>()) Mismatch("identifier");
    return std::get<IdEntry>(storage);
}

const std::shared_ptr<GraphList>& GraphValue::AsList() const {
    if (!Is<std::shared_ptr<GraphList>>()) Mismatch("list");
    return std::get<std::shared_ptr<GraphList>>(storage);
}

// None counts as a missing object or list, but not as a missing bool, number, text, enum entry or
// identifier.
bool GraphValue::Fits(const ValueSpec& valueType) const {
    switch (valueType.type) {
        case ValueType::Any:
            return true;
        case ValueType::None:
            return IsNone();
        case ValueType::Double:
            // An int fits a double, but a double does not fit an int, which the default case
            // compares exactly.
            return IsNumber();
        case ValueType::Object:
            return IsNone() || Is<ObjectRef>();
        case ValueType::List:
            return IsNone() || Is<std::shared_ptr<GraphList>>();
        case ValueType::Enum:
            // A spec without a name takes an entry of whichever enum type; with a name the types
            // must be equal.
            return Is<EnumEntry>() && (valueType.name.empty() || AsEnum().type == valueType.name);
        case ValueType::Id:
            return Is<IdEntry>() && (valueType.name.empty() || AsId().kind == valueType.name);
        default:
            return Type() == valueType.type;
    }
}

// Does not check the fit: a value that needs no conversion comes back unchanged, even when it has
// the wrong type.
GraphValue GraphValue::ConvertedTo(const ValueSpec& valueType) const {
    if (valueType.type == ValueType::Double && Is<int64_t>()) return AsNumber();
    return *this;
}

std::string GraphValue::Describe() const {
    switch (Type()) {
        case ValueType::None:
            return "none";
        case ValueType::Bool:
            return AsBool() ? "bool true" : "bool false";
        case ValueType::Int:
            return "int " + std::to_string(AsInt());
        case ValueType::Double:
            return "double " + std::to_string(AsNumber());
        case ValueType::Text:
            return "text '" + AsText() + "'";
        case ValueType::Object: {
            const ObjectRef ref = AsObject();
            // Tested first, because a reference that is alive but has no scene object is described
            // as a service below.
            if (!ref.IsAlive()) return "destroyed object";
            if (SceneObject* object = ref.Object()) return "object " + object->ScenePath();
            return "service";
        }
        case ValueType::Enum:
            return "enum " + AsEnum().type + "." + AsEnum().name;
        case ValueType::Id:
            return "id " + AsId().kind + " '" + AsId().id + "'";
        case ValueType::List:
            return "list of " + std::to_string(AsList()->Count());
        default:
            return "?";
    }
}

// Two ints are compared exactly, since as doubles 9007199254740992 and 9007199254740993 would look
// equal. If one is a double, the tolerance applies: with 0.01, 1 and 1.005 are the same. Other
// values must match in type and content, and lists are equal only when they are the same list, not
// when their items match.
bool GraphValue::Same(const GraphValue& a, const GraphValue& b, double tolerance) {
    if (a.IsNumber() && b.IsNumber()) {
        if (a.Is<int64_t>() && b.Is<int64_t>()) return a.AsInt() == b.AsInt();
        return std::fabs(a.AsNumber() - b.AsNumber()) <= tolerance;
    }
    return a.storage == b.storage;
}

// The reference points into the vector, so adding or removing items may invalidate it.
const GraphValue& GraphList::At(size_t index) const {
    CheckIndex(index, items.size());
    return items[index];
}

void GraphList::Set(size_t index, GraphValue value) {
    CheckIndex(index, items.size());
    items[index] = std::move(value);
}

void GraphList::Insert(size_t index, GraphValue value) {
    // One more than the size is allowed, so an index equal to the count appends.
    CheckIndex(index, items.size() + 1);
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
}

bool GraphList::Remove(const GraphValue& value) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (*it == value) {
            // Erasing invalidates the iterator, so the method returns at once and later duplicates
            // stay in the list.
            items.erase(it);
            return true;
        }
    }
    return false;
}

void GraphList::RemoveAt(size_t index) {
    CheckIndex(index, items.size());
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

bool GraphList::Contains(const GraphValue& value) const {
    for (const GraphValue& item : items) {
        if (item == value) return true;
    }
    return false;
}

// The limit comes from the caller, but the message gives the real count: inserting at 4 into 3
// items has the limit 4 and reports a list of 3. Indexes are unsigned, so a negative number
// converted to one is very large and fails here too.
void GraphList::CheckIndex(size_t index, size_t size) const {
    if (index >= size) {
        throw GraphError("index " + std::to_string(index) + " is outside a list of " +
                         std::to_string(items.size()));
    }
}

}  // namespace bw::engine
