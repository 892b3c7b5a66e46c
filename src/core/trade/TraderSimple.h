#pragma once

#include <string>

#include "core/trade/ITrader.h"
#include "core/trade/TradeSlot.h"
#include "engine/di/IInjectable.h"

namespace bw {

// Keeps one currency's balance in the trade record, which the container injects.
class TraderSimple final : public ITrader, public engine::IInjectable {
public:
    explicit TraderSimple(std::string currency) : currency(std::move(currency)) {}

    void Inject(engine::Container& container) override;

    const std::string& Currency() const override { return currency; }
    // The balance's change event (reading it adds the balance at 0 when missing).
    EventBase& OnChanged() override { return Balance().OnChanged(); }
    Event<const TradeReceipt&>& OnEarnReceiptCreated() override { return onEarnReceiptCreated; }
    // A price of this currency that is not negative and at most the balance. A negative price would
    // credit the payer, so it is never payable.
    bool CanPay(const IMoney& price) override;
    void Earn(const IMoney& earning) override;
    void Earn(const IMoney& earning, const std::string& source, const std::string& methodObtaining) override;
    void Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) override;

private:
    TradeSlot::Balance& Balance();

    TradeSlot* slot = nullptr;
    std::string currency;
    Event<const TradeReceipt&> onEarnReceiptCreated;
    TradeReceipt earnReceipt;
};

}  // namespace bw
