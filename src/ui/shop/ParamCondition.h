#pragma once

#include "core/conditions/RelationOperator.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

class ParamId;

// A condition on one param of the location's root: its value against `value` by `operator`.
struct ParamCondition {
    const ParamId* paramId = nullptr;
    double value = 0;
    RelationOperator relation = RelationOperator::GreaterOrEqual;

    const ParamId* ParamIdOf() const { return paramId; }
    // An operator outside the enumeration is logged and fails.
    bool IsPassed(double paramValue) const;

    void Fields(engine::FieldVisitor& v);
};

}  // namespace bw
