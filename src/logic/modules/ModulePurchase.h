#pragma once

#include <functional>
#include <vector>

#include "core/trade/TradeController.h"
#include "logic/modules/ModuleController.h"

namespace bw {

// Buying a module's next grade as the upgrade screens do: the grade must fit the params it changes, its
// price (the negative soft-money grading effect) is paid through the trade controller, and only a payment
// that succeeded starts the upgrade.
class ModulePurchase {
public:
    // `onResult` (may be empty) learns whether the grade was bought; `failParamIds` lists the params the
    // grade does not fit. A grade without price upgrades at once.
    static void Buy(ModuleController& module, TradeController& trade,
                    std::vector<const ParamId*>& failParamIds, std::function<void(bool)> onResult = {});
};

}  // namespace bw
