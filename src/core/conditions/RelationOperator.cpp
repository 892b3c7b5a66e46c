/*
 * Maps each operator to a string literal, so the returned view stays valid for the whole run.
 */
#include "core/conditions/RelationOperator.h"

namespace bw {

std::string_view RelationOperatorExtensions::ToChar(RelationOperator op) {
    switch (op) {
        case RelationOperator::Equal:
            return "=";
        case RelationOperator::NotEqual:
            return "\u2260";
        case RelationOperator::LessOrEqual:
            return "\u2264";
        case RelationOperator::Less:
            return "<";
        case RelationOperator::GreaterOrEqual:
            return "\u2265";
        case RelationOperator::Greater:
            return ">";
    }
    // With no default label above, compilers can warn when a new enumerator lacks its case.
    return "?";
}

}  // namespace bw
