#pragma once

#include <vector>

#include "core/conditions/ConditionCombination.h"

namespace bw {

// True when at least one condition is true (false for none).
class Any final : public ConditionCombination {
public:
    Any() = default;
    explicit Any(std::vector<Condition> runtime) : ConditionCombination(std::move(runtime)) { Start(); }

private:
    bool Evaluate() const override {
        for (const auto& condition : RuntimeConditions()) {
            if (condition->Value()) return true;
        }
        return false;
    }
};

}  // namespace bw
