/*
 * Keeps balances by currency and decides what a reset clears.
 */
#include "core/trade/TradeSlot.h"

namespace bw {

TradeSlot::Balance& TradeSlot::GetMoney(const std::string& currency) {
    return *Money.Get(currency, true);
}

// True with no balances at all; the two given flags are not consulted.
bool TradeSlot::IsInitial() const {
    for (const auto& [currency, balance] : Money) {
        if (balance->Value() != 0) return false;
    }
    return true;
}

void TradeSlot::Reset(DataPriority priority) {
    // The custom reset replaces only the clearing of balances; the flags below still follow the
    // priority.
    if (CustomMoneyReset) {
        CustomMoneyReset(*this, priority);
    } else if (priority >= DataPriority::App) {
        Money.Clear();
    }
    if (priority < DataPriority::App) return;
    AppMoneyGiven.SetValue(false);
    if (priority >= DataPriority::User) UserMoneyGiven.SetValue(false);
}

}  // namespace bw
