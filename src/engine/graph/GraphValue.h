#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/graph/ObjectRef.h"
#include "engine/graph/ValueType.h"

namespace bw::engine {

class GraphList;

// An entry of an enum type, by name ("Mood.Calm").
struct EnumEntry {
    std::string type;
    std::string name;
    friend bool operator==(const EnumEntry&, const EnumEntry&) = default;
};

// An identifier of a kind the game registers ("ModuleId" "Bathroom").
struct IdEntry {
    std::string kind;
    std::string id;
    friend bool operator==(const IdEntry&, const IdEntry&) = default;
};

// One value of a graph: nothing, a bool, an integer, a double, a text, an object reference, an enum entry,
// an identifier or a list shared by reference (every holder, C++ or graph, sees its changes).
class GraphValue {
public:
    GraphValue() = default;
    GraphValue(bool value) : storage(value) {}                      // NOLINT: values convert implicitly
    GraphValue(int value) : storage(int64_t{value}) {}              // NOLINT
    GraphValue(int64_t value) : storage(value) {}                   // NOLINT
    GraphValue(double value) : storage(value) {}                    // NOLINT
    GraphValue(const char* value) : storage(std::string(value)) {}  // NOLINT
    GraphValue(std::string value) : storage(std::move(value)) {}    // NOLINT
    GraphValue(ObjectRef value) : storage(std::move(value)) {}      // NOLINT
    GraphValue(EnumEntry value) : storage(std::move(value)) {}      // NOLINT
    GraphValue(IdEntry value) : storage(std::move(value)) {}        // NOLINT
    GraphValue(std::shared_ptr<GraphList> value);                   // NOLINT

    ValueType Type() const;
    bool IsNone() const { return std::holds_alternative<std::monostate>(storage); }
    bool IsNumber() const { return Is<int64_t>() || Is<double>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(storage);
    }

    // Each throws GraphError naming the kind found when the value is of another kind.
    bool AsBool() const;
    int64_t AsInt() const;
    // An integer or a double.
    double AsNumber() const;
    const std::string& AsText() const;
    // None gives an empty reference.
    ObjectRef AsObject() const;
    const EnumEntry& AsEnum() const;
    const IdEntry& AsId() const;
    const std::shared_ptr<GraphList>& AsList() const;

    // Whether the value fits `valueType` (None fits objects and lists; an integer fits a double).
    bool Fits(const ValueSpec& valueType) const;
    // The value as `valueType` wants it: an integer becomes a double; others are returned as they are.
    GraphValue ConvertedTo(const ValueSpec& valueType) const;

    // For messages: "int 3", "text 'a'", "object /Root/Unit".
    std::string Describe() const;

    // Equality: numbers by value (an integer equals the same double), objects, entries and lists by
    // identity, texts by content.
    friend bool operator==(const GraphValue& a, const GraphValue& b) { return Same(a, b, 0.0); }
    // As ==, with doubles equal within `tolerance`.
    static bool Same(const GraphValue& a, const GraphValue& b, double tolerance);

private:
    [[noreturn]] void Mismatch(const char* wanted) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, ObjectRef, EnumEntry, IdEntry,
                 std::shared_ptr<GraphList>>
        storage;
};

}  // namespace bw::engine
