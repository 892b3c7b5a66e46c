#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/trade/ITrader.h"
#include "core/trade/TradeReceipt.h"
#include "data/params/IParamsContainer.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "foundation/Event.h"

namespace bw {

// The trader of the currency "Param": pays and earns MoneyParam amounts against the params of one owner
// (the root module of the shown location, injected as its IParamsContainer), keeping each param within
// its range. An amount is understood only when it is a MoneyParam whose param the owner holds; other
// amounts cannot be paid and earn nothing, without a log line. Every param it has handled is watched from
// then on, and its changes raise OnChanged. Main thread only.
class ParamTrader final : public ITrader, public engine::IInjectable {
public:
    ParamTrader() = default;
    explicit ParamTrader(IParamsContainer& paramsContainer) : paramsContainer(&paramsContainer) {}

    void Inject(engine::Container& container) override;

    const std::string& Currency() const override;
    EventBase& OnChanged() override { return onChanged; }
    Event<const TradeReceipt&>& OnEarnReceiptCreated() override { return onEarnReceiptCreated; }
    // Whether the param's value less the price stays within its range.
    bool CanPay(const IMoney& price) override;
    // Adds the amount, clamped into the param's range; an undefined amount (NaN) earns nothing.
    void Earn(const IMoney& earning) override;
    // Earns, then publishes the reused receipt: after every call, also for an amount it did not understand.
    void Earn(const IMoney& earning, const std::string& source, const std::string& methodObtaining) override;
    void Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) override;

    // Nothing of its own is configured.
    void Fields(engine::FieldVisitor&) override {}

private:
    // The owner's param that holds the amount; none when the amount is not understood.
    IParam* Resolve(const IMoney& money);
    bool CanPay(const IParam& param, double amount) const;
    // Earns into the amount's param and gives it; none when the amount is not understood.
    IParam* AddClamped(const IMoney& earning);

    IParamsContainer* paramsContainer = nullptr;
    std::map<const IParam*, engine::Subscription> trackableParams;
    Event<> onChanged;
    Event<const TradeReceipt&> onEarnReceiptCreated;
    TradeReceipt earnReceipt;
};

}  // namespace bw
