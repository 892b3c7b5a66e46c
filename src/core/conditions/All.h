#pragma once

#include <vector>

#include "core/conditions/ConditionCombination.h"

namespace bw {

// True when every condition is true (true for none).
class All final : public ConditionCombination {
public:
    All() = default;
    explicit All(std::vector<Condition> runtime) : ConditionCombination(std::move(runtime)) { Start(); }

private:
    bool Evaluate() const override {
        for (const auto& condition : RuntimeConditions()) {
            if (!condition->Value()) return false;
        }
        return true;
    }
};

}  // namespace bw
