#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/conditions/ReactiveCondition.h"
#include "core/conditions/RelationOperator.h"
#include "engine/core/Subscription.h"
#include "foundation/IReadOnlyReactive.h"

namespace bw {

class StatsController;

// Compares a statistic with another statistic or with a constant, and follows the statistics.
class StatRelation final : public ReactiveCondition {
public:
    enum class Operand : int32_t {
        Stat = 0,
        Constant = 1,
    };

    Operand left = Operand::Stat;
    std::string leftStatId;
    double leftConstant = 0.0;
    RelationOperator op = RelationOperator::GreaterOrEqual;
    Operand right = Operand::Constant;
    std::string rightStatId;
    double rightConstant = 0.0;

    StatRelation() = default;
    // A statistic compared with a constant.
    StatRelation(std::string leftStatId, RelationOperator op, int32_t rightConstant);

    // Reads each stat side from the stats controller and follows it; a constant side, or one without a
    // stat id, is its constant. Then evaluates.
    void Init(StatsController& stats);

    // "income(12)≥100": a stat side shows its id and current value, a constant side its constant.
    std::string ToString() const;

private:
    struct Side {
        std::shared_ptr<IReadOnlyReactive<double>> stat;
        double value = 0.0;
        engine::Subscription subscription;
    };

    void InitSide(StatsController& stats, Operand operand, const std::string& statId, double constant,
                  Side& side);
    std::string SideText(Operand operand, const std::string& statId, double constant, const Side& side) const;
    void Check();

    Side leftSide;
    Side rightSide;
};

}  // namespace bw
