#pragma once

#include "core/trade/ITrader.h"
#include "core/trade/MoneyFree.h"

namespace bw {

// The trader of free prices: every price is payable and costs nothing; it keeps no balance.
class TraderFree final : public ITrader {
public:
    const std::string& Currency() const override { return MoneyFree::CurrencyName; }
    // Never raised: nothing about a free price changes.
    EventBase& OnChanged() override { return onChanged; }
    Event<const TradeReceipt&>& OnEarnReceiptCreated() override { return onEarnReceiptCreated; }
    bool CanPay(const IMoney&) override { return true; }
    void Earn(const IMoney&) override {}
    void Earn(const IMoney&, const std::string&, const std::string&) override {}
    void Pay(const IMoney&, std::shared_ptr<ITradeResultHandler> handler) override {
        if (handler) handler->SetResult(true);
    }

private:
    Event<> onChanged;
    Event<const TradeReceipt&> onEarnReceiptCreated;
};

}  // namespace bw
