/*
 * Compares a param's value with the stored one by the chosen operator.
 */
#include "ui/shop/ParamCondition.h"

#include <cmath>
#include <string>

#include "data/params/ParamId.h"
#include "data/params/ParamIds.h"
#include "engine/log/Log.h"

namespace bw {

void ParamCondition::Fields(engine::FieldVisitor& v) {
    v("paramId", paramId);
    v("value", value);
    // The data's name for this field is a C++ keyword, so the member is named differently.
    v("operator", relation);
}

bool ParamCondition::IsPassed(double paramValue) const {
    // Two NaN values count as equal here, unlike with plain ==. The ordered operators keep the
    // usual rule, so for two NaN values Equal passes but LessOrEqual fails.
    const bool equal = paramValue == value || (std::isnan(paramValue) && std::isnan(value));
    switch (relation) {
        case RelationOperator::Equal:
            return equal;
        case RelationOperator::NotEqual:
            return !equal;
        case RelationOperator::LessOrEqual:
            return paramValue <= value;
        case RelationOperator::Less:
            return paramValue < value;
        case RelationOperator::GreaterOrEqual:
            return paramValue >= value;
        case RelationOperator::Greater:
            return paramValue > value;
    }
    engine::Log::Error("Operator '" + std::to_string(static_cast<int>(relation)) + "' is not implemented",
                       "ParamCondition");
    return false;
}

}  // namespace bw
