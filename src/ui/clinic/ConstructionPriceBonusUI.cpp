/*
 * Start takes the price already on the build button and keeps it as the base; PriceUpdate then
 * replaces the button's money with that base scaled by the active bonuses. Two events lead there:
 * a change of a soft-money parameter, subscribed only if money blocks the build at the start, and
 * a bonus activation, which passes through RateUpdate. The button must have its money before Start
 * runs, or nothing here is subscribed.
 */
#include "ui/clinic/ConstructionPriceBonusUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/Bonuses.h"
#include "data/params/IParam.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "logic/economy/BonusesController.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleConstructionModal.h"

namespace bw {

void ConstructionPriceBonusUI::Fields(engine::FieldVisitor& v) {
    v("priceBonuses", priceBonuses);
}

void ConstructionPriceBonusUI::Inject(engine::Container& container) {
    bonuses = container.TryResolve<BonusesController>();
}

void ConstructionPriceBonusUI::Start() {
    screen = Object().GetComponent<ModuleConstructionModal>();
    ModuleView* view = screen ? screen->RoomView() : nullptr;
    ModuleController* room = view ? view->Module() : nullptr;
    TradeButton* build = screen ? screen->BuildButton() : nullptr;
    if (!room || room->IsUpgrading() || !build || !build->Money()) return;
    // Read once, before a discount is written back: PriceUpdate scales this number and not the
    // button's current money, so repeated updates do not compound.
    price = build->Money()->Amount();
    if (ExtraCheck()) {
        for (const auto& [param, holder] : room->FindEffectedParams(ParamIds::MoneySoft()))
            subscriptions.push_back(param->OnChanged().Subscribe([this](const double&) { PriceUpdate(); }));
    }
    if (bonuses) {
        subscriptions.push_back(
            bonuses->OnActivated().Subscribe([this](IBonusController*) { RateUpdate(); }));
        RateUpdate();
    }
}

// True when the next grade is refused and soft money is among the reasons; a grade held back only
// by other parameters gives false.
bool ConstructionPriceBonusUI::ExtraCheck() const {
    ModuleView* view = screen ? screen->RoomView() : nullptr;
    ModuleController* room = view ? view->Module() : nullptr;
    if (!room) return false;
    std::vector<const ParamId*> blocking;
    if (room->CanApplyNextGrade(blocking)) return false;
    return std::find(blocking.begin(), blocking.end(), ParamIds::MoneySoft()) != blocking.end();
}

// One active price bonus is enough to recompute, since PriceUpdate sums them itself; with none
// active the button is left as it is.
void ConstructionPriceBonusUI::RateUpdate() {
    for (const Bonus* bonus : priceBonuses) {
        if (bonuses && dynamic_cast<const ConstructionPriceParamBonus*>(bonus) && bonuses->IsActive(bonus)) {
            PriceUpdate();
            return;
        }
    }
}

void ConstructionPriceBonusUI::PriceUpdate() {
    TradeButton* build = screen ? screen->BuildButton() : nullptr;
    if (!build || !bonuses) return;
    if (ExtraCheck()) build->SetIsInteractable(true);
    double sum = 0;
    for (const Bonus* bonus : priceBonuses) {
        const auto* priceBonus = dynamic_cast<const ConstructionPriceParamBonus*>(bonus);
        if (priceBonus && bonuses->IsActive(bonus)) sum += priceBonus->Effect().Value();
    }
    // Effects are added before scaling: -0.2 and -0.1 on 1000 give (-0.3 + 1) * 1000 = 700.
    build->SetMoney(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), std::abs((sum + 1) * price)));
}

void ConstructionPriceBonusUI::OnDestroy() {
    subscriptions.clear();
}

}  // namespace bw
