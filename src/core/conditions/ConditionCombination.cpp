/*
 * Keeps a combination's value in step with its operands: Start subscribes to each one and
 * evaluates, and later changes pass through Check.
 */
#include "core/conditions/ConditionCombination.h"

namespace bw {

// Does not call Start, because Evaluate is still pure virtual during this constructor; All and Any
// call it from theirs.
ConditionCombination::ConditionCombination(std::vector<Condition> runtime)
    : runtimeConditions(std::move(runtime)) {}

void ConditionCombination::OnAfterLoad() {
    runtimeConditions.assign(conditions.begin(), conditions.end());
}

void ConditionCombination::Init(const Injector& injector) {
    if (injector) {
        for (const auto& condition : runtimeConditions) injector(*condition);
    }
    Start();
}

void ConditionCombination::Start() {
    subscriptions.clear();
    for (const auto& condition : runtimeConditions) {
        subscriptions.push_back(
            condition->OnChanged().Subscribe([this](const bool& changed) { Check(changed); }));
    }
    // Passing the opposite of the current value gets past the early return in Check, so starting
    // evaluates even with no operands.
    Check(!Value());
}

void ConditionCombination::Check(bool changed) {
    if (changed == Value()) return;
    Publish(Evaluate());
}

}  // namespace bw
