#pragma once

#include <memory>
#include <vector>

#include "core/trade/IMoney.h"
#include "core/trade/ITrader.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The configuration of the trade: the traders to register at start and the initial money.
class TradeInfo : public engine::Asset {
public:
    using Traders = std::vector<std::unique_ptr<ITrader>>;
    using Amounts = std::vector<std::unique_ptr<IMoney>>;

    TradeInfo() = default;
    TradeInfo(Traders customTraders, Amounts initialAppMoney, Amounts initialUserMoney)
        : customTraders(std::move(customTraders)),
          initialAppMoney(std::move(initialAppMoney)),
          initialUserMoney(std::move(initialUserMoney)) {}

    // Registered at start, in list order.
    const Traders& CustomTraders() const { return customTraders; }
    // Earned once per app data.
    const Amounts& InitialAppMoney() const { return initialAppMoney; }
    // Earned once per user data; their currencies keep their balances on a reset.
    const Amounts& InitialUserMoney() const { return initialUserMoney; }

    void Fields(engine::FieldVisitor& v) override {
        v("customTraders", customTraders);
        v("initialAppMoney", initialAppMoney);
        v("initialUserMoney", initialUserMoney);
    }

private:
    Traders customTraders;
    Amounts initialAppMoney;
    Amounts initialUserMoney;
};

}  // namespace bw
