#pragma once

#include <functional>
#include <memory>

#include "core/trade/IMoney.h"
#include "core/trade/TradeController.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponent.h"
#include "foundation/Event.h"
#include "framework/localization/LocalizeText.h"

namespace bw::engine {
class Container;
}

namespace bw {

// A button bound to a price and to what a click does with it. The button is interactable as the screen
// wants, and a PayIfAvailable button only while its price can be paid; a free price keeps it interactable
// whatever else holds. Its scope injects the trade controller before the node is first enabled.
class TradeButton final : public engine::UiComponent, public engine::IInjectable {
public:
    enum class TradeAction { Pay = 0, PayIfAvailable = 1, NotPay = 2, Earn = 10 };

    // Set by the screen; when empty, the first button of the node or its subtree is taken.
    engine::Button* button = nullptr;
    // Argument 0 shows the price; may be absent.
    LocalizeText* moneyLabel = nullptr;

    TradeButton() = default;
    TradeButton(TradeAction action, std::unique_ptr<IMoney> money);
    ~TradeButton() override;

    void Inject(engine::Container& container) override;

    LocalizeText* MoneyLabel() const { return moneyLabel; }
    TradeAction Action() const { return action; }
    void SetAction(TradeAction value);
    const IMoney* Money() const { return money.get(); }
    // Moves the change subscription to the new price's currency, redraws, re-evaluates and raises
    // MoneyChanged. Before the first enabling it only stores the price.
    void SetMoney(std::unique_ptr<IMoney> value);
    Event<const IMoney*>& MoneyChanged() { return onMoneyChanged; }
    Event<bool>& OnTradableChanged() { return onTradableChanged; }
    // The price (a copy that lives until the listeners return) and the outcome of a trade.
    Event<const IMoney*, bool>& OnTraded() { return onTraded; }
    // The button whose click trades: the one taken at enabling, or before it the one that will be taken.
    engine::Button* Button();
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool value);
    // False without a price; true for Earn; otherwise whether the price can be paid now.
    bool IsTradable() const;

    // A condition a click must meet before anything is charged or earned: when it answers false the
    // click reports failure at once (the reward button charges only for a reward it can deliver).
    void SetTradeGuard(std::function<bool()> guard) { tradeGuard = std::move(guard); }

    // Redraws the label's price, for a price whose look changes.
    void RedrawLabel();

    void OnEnable() override;

private:
    void Start();
    void ApplyMoney(std::unique_ptr<IMoney> value);
    void ReevaluateTradable();
    void ReevaluateInteractable();
    void Trade();
    bool TradeAllowed() const { return !tradeGuard || tradeGuard(); }
    bool TradeAlive() const { return trade != nullptr && tradeLife.IsAlive(); }
    Listener<> ChangeReaction();

    TradeAction action = TradeAction::Pay;
    std::unique_ptr<IMoney> money;
    Event<const IMoney*> onMoneyChanged;
    Event<bool> onTradableChanged;
    Event<const IMoney*, bool> onTraded;
    engine::Container* container = nullptr;
    TradeController* trade = nullptr;
    // The scope's life: the controller it gave lives at least as long.
    engine::LifetimeRef tradeLife;
    bool isInteractable = true;
    bool started = false;
    std::function<bool()> tradeGuard;
    engine::Subscription click;
    // The redraw on each change of the ads service's bypass flag, while the price is a video.
    engine::Subscription bypassChanged;
    engine::LifetimeRef buttonLife;
    // Ends the reactions the controller and pending payments hold.
    engine::Lifetime life;
};

}  // namespace bw
