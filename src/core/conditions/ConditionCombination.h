#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/conditions/IReactiveCondition.h"
#include "core/conditions/ReactiveCondition.h"
#include "engine/core/Subscription.h"
#include "foundation/IReadOnlyReactive.h"

namespace bw {

// What All and Any share: a list of conditions that the combination follows. A change of a condition
// to the combination's own value cannot alter the result and is ignored; any other change evaluates.
class ConditionCombination : public ReactiveCondition {
public:
    using Condition = std::shared_ptr<IReadOnlyReactive<bool>>;
    // Gives a condition its dependencies (the container's injection).
    using Injector = std::function<void(IReadOnlyReactive<bool>&)>;

    // The conditions as configured; they become the runtime list when loaded.
    std::vector<std::shared_ptr<IReactiveCondition>> conditions;

    const std::vector<Condition>& RuntimeConditions() const { return runtimeConditions; }

    // Storage hook: the configured conditions become the runtime list.
    void OnAfterLoad();

    // Injects every runtime condition (so nested conditions initialize), then starts.
    void Init(const Injector& injector);

protected:
    ConditionCombination() = default;
    // Starts at once.
    explicit ConditionCombination(std::vector<Condition> runtime);
    void Start();

private:
    void Check(bool changed);
    // The result over the runtime conditions, scanned in order until it is decided.
    virtual bool Evaluate() const = 0;

    std::vector<Condition> runtimeConditions;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
