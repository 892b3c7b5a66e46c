#include "ui/widgets/UiTradeButton.h"

#include "engine/objects/HandleField.h"

namespace bw {

void UiTradeButton::Fields(engine::FieldVisitor& v) {
    v("Action", action);
    v("Money", money);
    v("MoneyLabel", moneyLabel);
}

void UiTradeButton::Apply(TradeButton& button) {
    button.SetAction(action);
    if (money) button.SetMoney(money->Clone());
}

void UiTradeButton::Inject(engine::Container& container) {
    TradeButton* button = Get();
    if (!button) return;
    // The label's own widget awoke with the rest of the copy, before the scope injects it.
    if (UiLocalizeText* label = moneyLabel.Get()) button->moneyLabel = label->Get();
    button->Inject(container);
    // The button may have shown its price before it had its label.
    button->RedrawLabel();
}

}  // namespace bw
