#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace bw {

namespace engine {
class TypeInfo;
}  // namespace engine

// Which classes the authoring tools offer for a SerializableType field: those that are (or derive from,
// or implement) `BaseType` when it is set, concrete ones unless `AllowAbstract`, and, when `Pattern` is
// not empty, those whose full name matches it (a regular expression; letter case and blanks in the
// pattern are ignored). Two constraints are equal when their base class and pattern are.
class TypeConstraintAttribute {
public:
    TypeConstraintAttribute(std::optional<std::type_index> baseType, std::string pattern, bool allowAbstract)
        : BaseType(baseType), Pattern(std::move(pattern)), AllowAbstract(allowAbstract) {}

    // False for none. A pattern that is no regular expression matches nothing and is logged.
    bool Match(const engine::TypeInfo* type) const;

    friend bool operator==(const TypeConstraintAttribute& left, const TypeConstraintAttribute& right) {
        return left.BaseType == right.BaseType && left.Pattern == right.Pattern;
    }
    std::size_t Hash() const;

    std::optional<std::type_index> BaseType;
    std::string Pattern;
    bool AllowAbstract;
};

}  // namespace bw

template <>
struct std::hash<bw::TypeConstraintAttribute> {
    std::size_t operator()(const bw::TypeConstraintAttribute& constraint) const { return constraint.Hash(); }
};
