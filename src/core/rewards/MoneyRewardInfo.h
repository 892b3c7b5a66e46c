#pragma once

#include <memory>

#include "core/rewards/IRewardInfo.h"
#include "core/trade/IMoney.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A reward of money of any currency.
class MoneyRewardInfo : public IRewardInfo {
public:
    MoneyRewardInfo() = default;
    explicit MoneyRewardInfo(std::unique_ptr<IMoney> money) : money(std::move(money)) {}

    const IMoney* Money() const { return money.get(); }

    // The localized text of "<id>_<currency>", else of "<id>", with {0} the formatted money; the
    // formatted money alone when neither exists.
    std::string GetTitle() const override;
    std::string GetTitle(const engine::Color&) const override { return GetTitle(); }
    std::string GetSummary() const override;
    std::string GetBonus() const override;
    std::string GetBonus(const engine::Color&) const override { return GetBonus(); }
    // As the title, with the keys "<id>_<currency>_desc" and "<id>_desc".
    std::string GetDescription() const override;

    void Fields(engine::FieldVisitor& v) override { v("money", money); }

private:
    std::string Localized(const std::string& suffix) const;

    std::unique_ptr<IMoney> money;
};

}  // namespace bw
