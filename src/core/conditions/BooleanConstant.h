/*
 * Lets a fixed true or false stand wherever a condition is expected, for instance as an operand of
 * All or Any.
 */
#pragma once

#include <any>

#include "core/conditions/IReactiveCondition.h"
#include "foundation/Event.h"

namespace bw {

// A condition that never changes.
class BooleanConstant final : public IReactiveCondition {
public:
    // Assigning it after a combination has started notifies nobody.
    bool isTrue = false;

    BooleanConstant() = default;
    explicit BooleanConstant(bool isTrue) : isTrue(isTrue) {}

    const bool& Value() const override { return isTrue; }
    std::any UntypedValue() const override { return isTrue; }
    // Never raised.
    Event<const bool&>& OnChanged() override { return onChanged; }

private:
    Event<const bool&> onChanged;
};

}  // namespace bw
