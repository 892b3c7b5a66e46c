#pragma once

#include <string>

namespace bw::engine {

// The kinds of value a graph holds.
enum class ValueType { None, Bool, Int, Double, Text, Object, Enum, Id, List, Any };

// What a port or a variable accepts: a kind, and for enum entries, identifiers and objects the enum type,
// the identifier kind or the class ("enum:Mood", "id:ModuleId", "object:Mover"); `name` is empty otherwise.
struct ValueSpec {
    ValueType type = ValueType::Any;
    std::string name;

    friend bool operator==(const ValueSpec&, const ValueSpec&) = default;
};

const char* ValueTypeName(ValueType type);

// The plain value kinds, as node kinds declare their ports with them.
namespace PortTypes {
inline const ValueSpec Any{};
inline const ValueSpec Bool{ValueType::Bool, ""};
inline const ValueSpec Int{ValueType::Int, ""};
inline const ValueSpec Double{ValueType::Double, ""};
inline const ValueSpec Object{ValueType::Object, ""};
inline const ValueSpec List{ValueType::List, ""};
}  // namespace PortTypes

}  // namespace bw::engine
