/*
 * Evaluates a comparison of two operands and publishes the result again whenever a followed
 * statistic changes. Init binds both sides through the stats controller, each side caches its
 * latest value, and Check works on those cached values alone. Until Init has run, both cached
 * values are zero and nothing is followed.
 */
#include "core/stats/StatRelation.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/stats/StatsController.h"
#include "engine/log/Log.h"
#include "framework/math/NumberText.h"

namespace bw {

namespace {

// The smallest positive float: the relative equality is exact in practice.
const double equalityEpsilon = std::numeric_limits<float>::denorm_min();

// Empty text counts as blank. The unsigned char matters, because std::isspace is undefined for
// negative char values.
bool IsBlank(const std::string& text) {
    for (unsigned char c : text) {
        if (!std::isspace(c)) return false;
    }
    return true;
}

}  // namespace

StatRelation::StatRelation(std::string leftStatId, RelationOperator op, int32_t rightConstant)
    : left(Operand::Stat),
      leftStatId(std::move(leftStatId)),
      op(op),
      right(Operand::Constant),
      rightConstant(rightConstant) {}

// Both sides are bound before the first Check, so it never compares a new value with a stale one.
// Calling this again rebinds both sides.
void StatRelation::Init(StatsController& stats) {
    InitSide(stats, left, leftStatId, leftConstant, leftSide);
    InitSide(stats, right, rightStatId, rightConstant, rightSide);
    Check();
}

void StatRelation::InitSide(StatsController& stats, Operand operand, const std::string& statId,
                            double constant, Side& side) {
    // The old subscription ends first, so a previous statistic can no longer write into this side.
    side.subscription.Reset();
    side.stat = nullptr;
    if (operand == Operand::Constant || IsBlank(statId)) {
        side.value = constant;
        return;
    }
    // Get creates a missing statistic with its configured default, so an unknown id still yields
    // something to follow.
    side.stat = stats.Get(statId);
    side.value = side.stat->Value();
    // The handler holds the addresses of this relation and of its side, so the relation must stay
    // in place while subscribed.
    side.subscription = side.stat->OnChanged().Subscribe([this, &side](const double& value) {
        side.value = value;
        Check();
    });
}

void StatRelation::Check() {
    const double l = leftSide.value;
    const double r = rightSide.value;
    switch (op) {
        case RelationOperator::Equal:
            return Publish(std::abs(1.0 - l / r) < equalityEpsilon);
        case RelationOperator::NotEqual:
            return Publish(std::abs(1.0 - l / r) > equalityEpsilon);
        case RelationOperator::LessOrEqual:
            return Publish(l <= r);
        case RelationOperator::Less:
            return Publish(l < r);
        case RelationOperator::GreaterOrEqual:
            return Publish(l >= r);
        case RelationOperator::Greater:
            return Publish(l > r);
    }
    // An unknown operator publishes nothing, so the last published result stays.
    engine::Log::Error("Operator '" + std::to_string(static_cast<int>(op)) + "' is not implemented",
                       "StatRelation");
}

std::string StatRelation::SideText(Operand operand, const std::string& statId, double constant,
                                   const Side& side) const {
    // Before Init a stat side shows 0 as its value. A stat side with a blank id shows its constant
    // in brackets, such as "(5)".
    if (operand == Operand::Constant) return NumberText(constant);
    return statId + "(" + NumberText(side.value) + ")";
}

std::string StatRelation::ToString() const {
    return SideText(left, leftStatId, leftConstant, leftSide) +
           std::string(RelationOperatorExtensions::ToChar(op)) +
           SideText(right, rightStatId, rightConstant, rightSide);
}

}  // namespace bw
