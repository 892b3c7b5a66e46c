#pragma once

#include <memory>

#include "core/trade/IMoney.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeSlot.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponent.h"
#include "foundation/Event.h"

namespace bw::engine {
class Container;
}

namespace bw {

// Shows the saved balance of its money's currency, formatted as that money, and follows it. It reads the
// trade record, so it shows currencies kept by simple traders; a balance that does not exist yet shows 0
// until the first operation of its currency creates it. Its subscriptions end with it.
class MoneyIndicator final : public engine::UiComponent, public engine::IInjectable {
public:
    // May be absent; when empty, the node's text is taken.
    engine::Text* moneyText = nullptr;
    // Raised with every shown change of the amount.
    Event<double> OnAmountChanged;

    MoneyIndicator() = default;
    explicit MoneyIndicator(std::unique_ptr<IMoney> money) : money(std::move(money)) {}

    void Inject(engine::Container& container) override;
    void OnEnable() override;

    const IMoney* Money() const { return money.get(); }

private:
    void Start();
    void Attach(const std::string& currency, const std::shared_ptr<TradeSlot::Balance>& balance);
    void UpdateUmountVerbose(const double& amount) { ShowAmount(amount, false); }
    void ShowAmount(double amount, bool silent);

    std::unique_ptr<IMoney> money;
    TradeController* trade = nullptr;
    bool started = false;
    engine::Subscription balanceAdded;
    engine::Subscription balanceChanged;
};

}  // namespace bw
