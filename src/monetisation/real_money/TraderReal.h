#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/trade/ITrader.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Lifetime.h"
#include "foundation/Event.h"

namespace bw {

class Purchaser;
class ProductWrapper;

// The trader of "Real": pays a MoneyReal by buying its product through the purchase layer and reports the
// purchase's outcome as the payment's. The next product owned or purchase failed, whatever its product,
// resolves every payment waiting then (paid or failed): the store reports one purchase at a time. It keeps
// no balance, so earnings only warn. The trade controller injects it at its start, which hands it the
// purchase layer; its listeners end with the scope that gave the purchase layer, or with the trader.
class TraderReal final : public ITrader, public engine::IInjectable {
public:
    TraderReal() = default;
    ~TraderReal() override;
    TraderReal(const TraderReal&) = delete;
    TraderReal& operator=(const TraderReal&) = delete;

    // Takes the scope's purchase layer, in place of an earlier one.
    void Inject(engine::Container& container) override;
    // Listens to the purchase layer's start and purchase outcomes: each raises OnChanged.
    void Init(Purchaser& purchaser, engine::LifetimeRef purchaserLife);

    const std::string& Currency() const override;
    EventBase& OnChanged() override { return onChanged; }
    // Never raised: real money is never earned.
    Event<const TradeReceipt&>& OnEarnReceiptCreated() override { return onEarnReceiptCreated; }
    // A MoneyReal whose product the purchase layer declares, loaded by the store or not.
    bool CanPay(const IMoney& price) override;
    void Earn(const IMoney& earning) override;
    void Earn(const IMoney& earning, const std::string& source, const std::string& methodObtaining) override;
    void Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) override;

    void Fields(engine::FieldVisitor&) override {}

private:
    struct Payment {
        std::shared_ptr<ITradeResultHandler> handler;
    };

    Purchaser* LivePurchaser() const { return purchaserLife.IsAlive() ? purchaser : nullptr; }
    void Resolve(const std::shared_ptr<Payment>& payment, bool success);
    void Forget(const Payment& payment);
    // `answer`: the waiting payments fail.
    void ForgetAll(bool answer);
    void Changed() { onChanged.Raise(); }

    Purchaser* purchaser = nullptr;
    engine::LifetimeRef purchaserLife;
    std::vector<std::shared_ptr<Payment>> pending;
    Event<> onChanged;
    Event<const TradeReceipt&> onEarnReceiptCreated;
};

}  // namespace bw
