/*
 * Rewrites the price on a staff card's hire button while matching bonuses are active. The card's
 * own price is remembered as a base, and UpdateRate derives the discounted price from that base,
 * so repeated runs do not compound. It runs at start, when the card sets a price and when a listed
 * bonus is activated.
 */
#include "ui/clinic/StaffPriceBonusUI.h"

#include <algorithm>

#include "core/trade/TradeButton.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/Bonuses.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "ui/clinic/UnitStaffUI.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void StaffPriceBonusUI::Fields(engine::FieldVisitor& v) {
    v("applyBonuses", applyBonuses);
}

void StaffPriceBonusUI::Inject(engine::Container& container) {
    bonuses = container.TryResolve<BonusesController>();
}

void StaffPriceBonusUI::Start() {
    auto* card = Object().GetComponent<UnitStaffUI>();
    UiTradeButton* widget = card ? card->HireButton() : nullptr;
    hire = widget ? widget->Get() : nullptr;
    if (!hire) return;
    // Only a MoneyParam price can serve as a base; with anything else priced stays false and
    // UpdateRate leaves the button alone.
    if (const auto* money = dynamic_cast<const MoneyParam*>(hire->Money())) {
        price = money->Amount();
        priced = true;
    }
    ListenPrice();
    if (!bonuses) return;
    activated = bonuses->OnActivated().Subscribe(Listener<IBonusController*>(
        ListenerKey::Of<&StaffPriceBonusUI::UpdateRate>(this), Life(), [this](IBonusController* controller) {
            if (controller && std::find(applyBonuses.begin(), applyBonuses.end(), &controller->Info()) !=
                                  applyBonuses.end())
                UpdateRate();
        }));
    UpdateRate();
}

void StaffPriceBonusUI::OnDestroy() {
    priceChanged = {};
    activated = {};
    hire = nullptr;
}

void StaffPriceBonusUI::ListenPrice() {
    priceChanged = hire->MoneyChanged().Subscribe(
        Listener<const IMoney*>(ListenerKey::Of<&StaffPriceBonusUI::PriceChanged>(this), Life(),
                                [this](const IMoney* money) { PriceChanged(money); }));
}

void StaffPriceBonusUI::PriceChanged(const IMoney* money) {
    // Our own change of the price is no new base.
    if (applying) return;
    const auto* paid = dynamic_cast<const MoneyParam*>(money);
    priced = paid != nullptr;
    if (paid) price = paid->Amount();
    UpdateRate();
}

void StaffPriceBonusUI::UpdateRate() {
    if (!hire || !bonuses || !priced) return;
    bool any = false;
    double rate = 1;
    for (const Bonus* bonus : applyBonuses) {
        const auto* staffPrice = dynamic_cast<const StaffPriceParamBonus*>(bonus);
        if (!staffPrice || !bonuses->IsActive(bonus)) continue;
        any = true;
        rate += staffPrice->Effect().Value();
    }
    if (!any) return;
    // SetMoney can come back through PriceChanged; without the flag the discounted price would
    // become the base and be discounted again.
    applying = true;
    hire->SetMoney(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), std::max(0.0, rate * price)));
    applying = false;
}

}  // namespace bw
