/*
 * Connects a price, a UI button and the trade controller. Inject has to come before the first
 * enable, which finds the button, connects its click and applies the price. ApplyMoney is the one
 * place where a started button's price changes, so listeners, label and interactable state move
 * together. A click runs Trade, which reports outcomes through onTraded, at once or when a payment
 * ends.
 */
#include "core/trade/TradeButton.h"

#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyFree.h"
#include "engine/di/Container.h"
#include "engine/ui/UiNode.h"

namespace bw {

namespace {

// Searches depth first, the node itself before its children, so the first match in child order
// wins.
engine::Button* FindButton(engine::UiNode& node) {
    if (auto* found = node.GetComponent<engine::Button>()) return found;
    for (const auto& child : node.Children()) {
        if (auto* found = FindButton(*child)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Button* TradeButton::Button() {
    return button ? button : FindButton(Node());
}

TradeButton::TradeButton(TradeAction action, std::unique_ptr<IMoney> money)
    : action(action), money(std::move(money)) {}

TradeButton::~TradeButton() {
    // Ended first, so payment outcomes that arrive later find the life over and leave this object
    // alone.
    life.End();
    if (money && TradeAlive()) trade->ForgetChanged(money->Currency(), ChangeReaction());
}

void TradeButton::Inject(engine::Container& scope) {
    container = &scope;
    trade = &scope.Resolve<TradeController>();
    tradeLife = scope.Life();
}

Listener<> TradeButton::ChangeReaction() {
    // The key depends only on the method and this object, so a listener built anew for
    // ForgetChanged carries the same key as the one given to ListenChanged.
    return Listener<>(ListenerKey::Of<&TradeButton::ReevaluateTradable>(this), life.Ref(),
                      [this] { ReevaluateTradable(); });
}

void TradeButton::OnEnable() {
    if (!started) Start();
}

void TradeButton::Start() {
    started = true;
    if (!button) button = FindButton(Node());
    if (button) {
        buttonLife = button->Node().Life();
        click = button->OnClick.Connect([this] { Trade(); });
    }
    // The move empties the member first, so ApplyMoney sees no old price and does not forget a
    // listener that was never registered.
    ApplyMoney(std::move(money));
}

void TradeButton::SetMoney(std::unique_ptr<IMoney> value) {
    // Before the start the price is only stored; Start applies it later, with its injection and
    // listeners.
    if (!started) {
        money = std::move(value);
        return;
    }
    ApplyMoney(std::move(value));
}

void TradeButton::ApplyMoney(std::unique_ptr<IMoney> value) {
    // Uses the old price's currency, so it must run before the member is replaced.
    if (money && TradeAlive()) trade->ForgetChanged(money->Currency(), ChangeReaction());
    if (value) {
        // Injection comes before the Bypass() check below, because a video price has no flag until
        // it is injected.
        if (auto* injectable = dynamic_cast<engine::IInjectable*>(value.get()); injectable && container) {
            container->Inject(*injectable);
        }
        if (TradeAlive()) trade->ListenChanged(value->Currency(), ChangeReaction());
    }
    // Drops the subscription to the old price's flag even when the new price has none.
    bypassChanged = {};
    if (const auto* ads = dynamic_cast<const MoneyAds*>(value.get()); ads && ads->Bypass()) {
        // A video price shows itself differently while videos are bypassed, and can then be paid without
        // a loaded video.
        bypassChanged = ads->Bypass()->OnChanged().Subscribe([this](const bool&) {
            RedrawLabel();
            ReevaluateTradable();
        });
    }
    // The steps below read the member, so it is replaced before them; the old price is destroyed
    // here.
    money = std::move(value);
    RedrawLabel();
    ReevaluateTradable();
    onMoneyChanged.Raise(money.get());
}

void TradeButton::RedrawLabel() {
    if (!moneyLabel) return;
    moneyLabel->SetArgument(0, money ? engine::FormatArg(money->Formatted()) : engine::FormatArg());
}

void TradeButton::SetAction(TradeAction value) {
    action = value;
    ReevaluateInteractable();
}

void TradeButton::SetIsInteractable(bool value) {
    isInteractable = value;
    ReevaluateInteractable();
}

bool TradeButton::IsTradable() const {
    if (!money) return false;
    // Earning needs no balance, so having a price is enough.
    if (action == TradeAction::Earn) return true;
    return TradeAlive() && trade->CanPay(money.get());
}

void TradeButton::ReevaluateTradable() {
    ReevaluateInteractable();
    onTradableChanged.Raise(IsTradable());
}

void TradeButton::ReevaluateInteractable() {
    // The button belongs to a node that may go before this component, hence the check of its life.
    if (!button || !buttonLife.IsAlive()) return;
    // A free price keeps the button enabled even after SetIsInteractable(false). With
    // PayIfAvailable the price must also be payable; other actions follow the flag alone, so a Pay
    // button can be clicked without enough money and report a failure.
    if (dynamic_cast<const MoneyFree*>(money.get())) {
        button->interactable = true;
    } else if (action == TradeAction::PayIfAvailable) {
        button->interactable = isInteractable && IsTradable();
    } else {
        button->interactable = isInteractable;
    }
}

void TradeButton::Trade() {
    if (!TradeAlive()) return;
    // A copy: listeners may replace the price, and an outcome may come after the button is gone.
    std::shared_ptr<const IMoney> price(money ? money->Clone() : nullptr);
    switch (action) {
        case TradeAction::Pay:
        case TradeAction::PayIfAvailable:
            if (!TradeAllowed()) {
                onTraded.Raise(price.get(), false);
                return;
            }
            // The reaction holds its own share of the price and checks the life before it touches
            // this object, since a purchase or video can end after the button is gone.
            trade->Pay(price.get())->OnResult([this, price, alive = life.Ref()](bool success) {
                if (alive.IsAlive()) onTraded.Raise(price.get(), success);
            });
            return;
        case TradeAction::NotPay:
            // Nothing is taken: a price that cannot be paid is reported as failed, and a payable
            // one raises nothing.
            if (!trade->CanPay(price.get())) onTraded.Raise(price.get(), false);
            return;
        case TradeAction::Earn:
            if (!TradeAllowed()) {
                onTraded.Raise(price.get(), false);
                return;
            }
            trade->Earn(price.get());
            onTraded.Raise(price.get(), true);
            return;
    }
}

}  // namespace bw
