#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/FieldVisitor.h"
#include "foundation/ReactiveDictionary.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/IResettable.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The saved record of the trade: the balances kept by simple traders and whether the initial money was
// given.
class TradeSlot final : public Slot, public IResettable {
public:
    using Balance = ReactiveValue<double>;
    using Balances = ReactiveDictionary<std::string, Balance>;
    using MoneyReset = std::function<void(TradeSlot&, DataPriority)>;

    // The balance of every currency kept by a simple trader, by currency.
    Balances Money;
    ReactiveValue<bool> AppMoneyGiven;
    ReactiveValue<bool> UserMoneyGiven;
    // Not saved: replaces the clearing of the balances on a reset (the trade controller installs it).
    MoneyReset CustomMoneyReset;

    void Fields(engine::FieldVisitor& v) override {
        {
            // A balance is never below 0: payments are refused before that.
            engine::NonNegativeNumbers balances(v);
            v("$", Money);
        }
        v("AppMoneyGiven", AppMoneyGiven);
        v("UserMoneyGiven", UserMoneyGiven);
    }

    // The balance of `currency`, added at 0 (with the dictionary's events) when missing.
    Balance& GetMoney(const std::string& currency);

    // Initial while every balance is 0.
    bool IsInitial() const override;
    // From `App` on: the balances (or the custom reset) and AppMoneyGiven; from `User` on also
    // UserMoneyGiven. The custom reset, when set, runs whatever the priority.
    void Reset(DataPriority priority) override;
};

}  // namespace bw
