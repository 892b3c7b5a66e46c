#pragma once

#include <memory>
#include <string>

#include "core/trade/ITrader.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/Event.h"

namespace bw {

class AdsController;

// The trader of the currency "Ads": a price is paid by watching a rewarded video through the ads service
// (the only caller of its rewarded shows), under the price's placement when it names one. Nobody earns
// this currency. A failed video answers false a second of real time later, so that a button does not
// flicker back at once. It learns of the ads service when the trade controller injects it; without one
// (or once that scope has ended) nothing can be paid.
class TraderAds final : public ITrader, public engine::IInjectable {
public:
    static constexpr double FailureDelaySeconds = 1;

    const std::string& Currency() const override;
    // The ads service's news that a rewarded video loaded.
    EventBase& OnChanged() override;
    // Never raised.
    Event<const TradeReceipt&>& OnEarnReceiptCreated() override { return receipts; }
    bool CanPay(const IMoney& price) override;
    void Earn(const IMoney&) override {}
    void Earn(const IMoney&, const std::string&, const std::string&) override {}
    void Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) override;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor&) override {}

private:
    AdsController* Ads() const { return adsLife.IsAlive() ? ads : nullptr; }

    AdsController* ads = nullptr;
    engine::LifetimeRef adsLife;
    Event<> unavailable;
    Event<const TradeReceipt&> receipts;
};

}  // namespace bw
