/*
 * Pays a real-money price by starting a product purchase and answers the handler when the purchase
 * layer announces an outcome. Pay files a payment in pending and listens under a key of its own;
 * Resolve takes it out, drops those listeners and passes the result on, so a handler is answered
 * at most once. A second set of listeners, under one key for the whole trader, calls Changed.
 */
#include "monetisation/real_money/TraderReal.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "monetisation/purchases/Purchaser.h"
#include "monetisation/real_money/MoneyReal.h"

namespace bw {
namespace {

// The key of one payment's listeners.
ListenerKey KeyOf(const void* payment) {
    // The function's own address is the other half of the key, which keeps payment keys apart from
    // the trader's Changed key.
    return ListenerKey::Of<&KeyOf>(payment);
}

void WarnEarn(const IMoney& earning) {
    engine::Log::Warning(engine::CompositeFormat::FormatInvariant(
        "Earn '{0}'-money with {1}-trader is impossible", earning.Currency(), MoneyReal::CurrencyName));
}

}  // namespace

TraderReal::~TraderReal() {
    // At the end of the run: the payers have gone, nothing is answered.
    ForgetAll(false);
}

void TraderReal::Inject(engine::Container& container) {
    if (auto* layer = container.TryResolve<Purchaser>()) {
        Init(*layer, container.Life());
    } else {
        engine::Log::Error("No purchase layer in the scope: real-money prices cannot be paid", "TraderReal");
    }
}

void TraderReal::Init(Purchaser& layer, engine::LifetimeRef life) {
    // Must come before the new layer is stored, since the old listeners are reached through the
    // old pointer.
    ForgetAll(true);
    purchaser = &layer;
    purchaserLife = std::move(life);
    layer.InitializeSuccess().Listen<&TraderReal::Changed>(this);
    // The lambdas drop the event's arguments but use the same key as the member listener, so
    // ForgetAll removes all four with one key.
    layer.InitializeFail().Listen(ListenerKey::Of<&TraderReal::Changed>(this), [this] { Changed(); });
    layer.ProductOwn().Listen(ListenerKey::Of<&TraderReal::Changed>(this),
                              [this](const ProductWrapper&) { Changed(); });
    layer.PurchaseFail().Listen(ListenerKey::Of<&TraderReal::Changed>(this),
                                [this](const std::string&, const std::string&) { Changed(); });
}

void TraderReal::ForgetAll(bool answer) {
    Purchaser* layer = LivePurchaser();
    if (layer) {
        const ListenerKey key = ListenerKey::Of<&TraderReal::Changed>(this);
        layer->InitializeSuccess().Forget(key);
        layer->InitializeFail().Forget(key);
        layer->ProductOwn().Forget(key);
        layer->PurchaseFail().Forget(key);
        for (const auto& payment : pending) Forget(*payment);
    }
    // The payments waiting for the earlier purchase layer will not be answered by the new one.
    auto waiting = std::move(pending);
    // Emptied before any handler runs, so a Resolve that happens during an answer finds nothing
    // and cannot answer a payment twice.
    pending.clear();
    if (answer) {
        for (const auto& payment : waiting) payment->handler->SetResult(false);
    }
    purchaser = nullptr;
    purchaserLife = {};
}

const std::string& TraderReal::Currency() const {
    return MoneyReal::CurrencyName;
}

// Needs a price of this kind, a living layer and a product the layer knows; ownership is not
// considered.
bool TraderReal::CanPay(const IMoney& price) {
    const auto* money = dynamic_cast<const MoneyReal*>(&price);
    const Purchaser* layer = LivePurchaser();
    return money && price.Currency() == MoneyReal::CurrencyName && layer && layer->TryGet(money->Id());
}

void TraderReal::Earn(const IMoney& earning) {
    WarnEarn(earning);
}

void TraderReal::Earn(const IMoney& earning, const std::string&, const std::string&) {
    WarnEarn(earning);
}

void TraderReal::Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) {
    const auto* money = dynamic_cast<const MoneyReal*>(&price);
    Purchaser* layer = LivePurchaser();
    if (!money || !layer) {
        handler->SetResult(false);
        return;
    }
    auto payment = std::make_shared<Payment>(Payment{std::move(handler)});
    pending.push_back(payment);
    const ListenerKey key = KeyOf(payment.get());
    std::weak_ptr<Payment> weak = payment;
    // Both listeners stand before Purchase is called, because it can raise PurchaseFail before
    // returning. They hold the payment weakly, so pending alone keeps it alive between events.
    layer->ProductOwn().Listen(key, [this, weak](const ProductWrapper&) {
        if (auto paid = weak.lock()) Resolve(paid, true);
    });
    layer->PurchaseFail().Listen(key, [this, weak](const std::string&, const std::string&) {
        if (auto failed = weak.lock()) Resolve(failed, false);
    });
    layer->Purchase(money->Id());
}

void TraderReal::Resolve(const std::shared_ptr<Payment>& payment, bool success) {
    const auto found = std::find(pending.begin(), pending.end(), payment);
    // Forget only marks a listener, which may still be called in the raise under way; a payment
    // already taken out is ignored here.
    if (found == pending.end()) return;
    pending.erase(found);
    // The payment outlives its removal from pending because the calling listener holds a locked
    // pointer. The handler comes last, when the trader no longer tracks the payment.
    Forget(*payment);
    payment->handler->SetResult(success);
}

void TraderReal::Forget(const Payment& payment) {
    if (Purchaser* layer = LivePurchaser()) {
        layer->ProductOwn().Forget(KeyOf(&payment));
        layer->PurchaseFail().Forget(KeyOf(&payment));
    }
}

}  // namespace bw
