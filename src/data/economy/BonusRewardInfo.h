#pragma once

#include <string>

#include "core/rewards/IRewardInfo.h"
#include "data/economy/Bonus.h"
#include "data/economy/Bonuses.h"

namespace bw {

// A reward that grants one bonus. Every text is "null" without a bonus.
class BonusRewardInfo final : public IRewardInfo {
public:
    BonusRewardInfo() = default;
    explicit BonusRewardInfo(const Bonus* bonus) : bonus(bonus) {}

    const Bonus* GetBonusInfo() const { return bonus; }

    // The bonus in its short title ("bonus_<name>_short") when that text exists.
    std::string GetTitle() const override;
    std::string GetTitle(const engine::Color& color) const override;
    std::string GetSummary() const override { return GetTitle(); }
    std::string GetBonus() const override;
    std::string GetBonus(const engine::Color& color) const override;
    // The bonus in its description ("bonus_<name>_desc").
    std::string GetDescription() const override;

    void Fields(engine::FieldVisitor& v) override { v("bonus", bonus); }

private:
    const Bonus* bonus = nullptr;
};

}  // namespace bw
