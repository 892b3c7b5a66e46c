#pragma once

#include <memory>
#include <string>

#include "core/trade/IMoney.h"
#include "core/trade/ITradeResultHandler.h"
#include "core/trade/TradeReceipt.h"
#include "engine/reflect/IReflected.h"
#include "foundation/Event.h"
#include "foundation/EventBase.h"

namespace bw {

// The keeper of one currency: whether a price can be paid, taking payments and adding earnings. Traders
// are polymorphic records too, so configuration assets can list the ones to register at start.
class ITrader : public engine::IReflected {
public:
    virtual const std::string& Currency() const = 0;
    // Raised when the balance or the ability to pay changes; seen untyped.
    virtual EventBase& OnChanged() = 0;
    // Raised after an earning that names its source, with the trader's reused receipt.
    virtual Event<const TradeReceipt&>& OnEarnReceiptCreated() = 0;
    virtual bool CanPay(const IMoney& price) = 0;
    virtual void Earn(const IMoney& earning) = 0;
    virtual void Earn(const IMoney& earning, const std::string& source,
                      const std::string& methodObtaining) = 0;
    // Takes the payment, now or later, and calls handler->SetResult exactly once. The trader keeps the
    // handler until then; it never keeps the price.
    virtual void Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) = 0;
};

}  // namespace bw
