/*
 * Keeps the balance of a single currency: prices and earnings in another currency are refused or
 * ignored. Inject must run before anything touches the balance, because Balance() throws while the
 * slot is null.
 */
#include "core/trade/TraderSimple.h"

#include <stdexcept>

#include "engine/di/Container.h"

namespace bw {

void TraderSimple::Inject(engine::Container& container) {
    slot = &container.Resolve<TradeSlot>();
}

TradeSlot::Balance& TraderSimple::Balance() {
    if (slot == nullptr) throw std::logic_error("TraderSimple of " + currency + " has no trade record");
    return slot->GetMoney(currency);
}

bool TraderSimple::CanPay(const IMoney& price) {
    if (price.Currency() != currency) return false;
    const double amount = price.Amount();
    return amount >= 0 && amount <= Balance().Value();
}

void TraderSimple::Earn(const IMoney& earning) {
    if (earning.Currency() != currency) return;
    auto& balance = Balance();
    balance.SetValue(balance.Value() + earning.Amount());
}

void TraderSimple::Earn(const IMoney& earning, const std::string& source,
                        const std::string& methodObtaining) {
    // Checked here as well as in the inner Earn, which returns silently: without it a foreign
    // currency would still raise a receipt.
    if (earning.Currency() != currency) return;
    Earn(earning);
    // The receipt comes after the balance has grown: earning 20 on top of 100 reports 20 and 120.
    earnReceipt.Update(source, methodObtaining, earning.Amount(), Balance().Value());
    onEarnReceiptCreated.Raise(earnReceipt);
}

void TraderSimple::Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) {
    const bool success = CanPay(price);
    if (success) {
        auto& balance = Balance();
        balance.SetValue(balance.Value() - price.Amount());
    }
    // The handler hears the result after the balance is charged, and also hears a refusal.
    if (handler) handler->SetResult(success);
}

}  // namespace bw
