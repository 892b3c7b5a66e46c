/*
 * Checks the next grade, then either upgrades at once or leaves the upgrade and the report to the
 * payment's answer.
 */
#include "logic/modules/ModulePurchase.h"

#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"

namespace bw {

void ModulePurchase::Buy(ModuleController& module, TradeController& trade,
                         std::vector<const ParamId*>& failParamIds, std::function<void(bool)> onResult) {
    auto report = [&onResult](bool bought) {
        if (onResult) onResult(bought);
    };
    // Without a next grade the check is not reached, so failParamIds keeps whatever the caller
    // passed in.
    if (!module.IsNextGradeAvailable() || !module.CanApplyNextGrade(failParamIds)) {
        report(false);
        return;
    }
    ParamEffect price;
    // Only a negative effect is a price: -50 becomes a payment of 50, while 0 or more is free.
    if (!module.NextGrade().TryGetGrading(ParamIds::MoneySoft(), price) || price.Value() >= 0) {
        module.Upgrade();
        report(true);
        return;
    }
    const MoneyParam amount(ParamIds::MoneySoft(), -price.Value());
    // The module lives as long as its location; a payment answered later finds it still there.
    trade.Pay(&amount)->OnResult([&module, onResult = std::move(onResult)](bool paid) {
        if (paid) module.Upgrade();
        if (onResult) onResult(paid);
    });
}

}  // namespace bw
