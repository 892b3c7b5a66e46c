/*
 * Follows one currency's balance in the trade record and writes it to a text. The first enable
 * attaches to the balance or, if there is none yet, waits for it to be added; later changes pass
 * through ShowAmount, which also stores the amount in the money that formats it.
 */
#include "core/trade/MoneyIndicator.h"

#include "engine/di/Container.h"
#include "engine/ui/UiNode.h"

namespace bw {

void MoneyIndicator::Inject(engine::Container& container) {
    trade = &container.Resolve<TradeController>();
}

void MoneyIndicator::OnEnable() {
    if (!started) Start();
}

void MoneyIndicator::Start() {
    started = true;
    if (!moneyText) moneyText = Node().GetComponent<engine::Text>();
    if (!money || !trade) return;
    auto& balances = trade->Slot().Money;
    if (auto balance = balances.Get(money->Currency())) {
        Attach(money->Currency(), balance);
        return;
    }
    balanceAdded = balances.OnItemAdded().Subscribe(
        [this](const std::string& currency, const std::shared_ptr<TradeSlot::Balance>& balance) {
            Attach(currency, balance);
        });
    ShowAmount(0, true);
}

void MoneyIndicator::Attach(const std::string& currency, const std::shared_ptr<TradeSlot::Balance>& balance) {
    // The record announces added balances of other currencies too.
    if (currency != money->Currency()) return;
    balanceAdded.Reset();
    balanceChanged =
        balance->OnChanged().Subscribe([this](const double& amount) { UpdateUmountVerbose(amount); });
    // Silent: the starting amount is shown without raising OnAmountChanged.
    ShowAmount(balance->Value(), true);
}

void MoneyIndicator::ShowAmount(double amount, bool silent) {
    money->SetAmount(amount);
    if (moneyText) moneyText->SetText(money->Formatted());
    if (!silent) OnAmountChanged.Raise(amount);
}

}  // namespace bw
