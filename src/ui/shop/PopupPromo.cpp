/*
 * Hides a banner whose lot has nothing left to give. Start finds the lot by the price's product
 * id, checks the bonuses already active and then checks again at each activation. Nothing here
 * shows the banner again.
 */
#include "ui/shop/PopupPromo.h"

#include "data/economy/Bonuses.h"
#include "data/economy/ShopInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/economy/BonusesController.h"
#include "monetisation/real_money/MoneyReal.h"
#include "ui/shop/LotOfferModal.h"

namespace bw {

void PopupPromo::Fields(engine::FieldVisitor& v) {
    v("money", money);
}

void PopupPromo::Inject(engine::Container& container) {
    shopInfo = container.TryResolve<ShopInfo>();
    bonuses = container.TryResolve<BonusesController>();
}

void PopupPromo::Start() {
    if (const auto* real = dynamic_cast<const MoneyReal*>(money.get())) productId = real->Id();
    lotInfo = shopInfo && !productId.empty() ? shopInfo->TryGet(productId) : nullptr;
    // A price that is not real money or an unknown product leaves the banner as it is, with no
    // subscription.
    if (!lotInfo || !bonuses) return;
    activated = bonuses->OnActivated().Subscribe([this](IBonusController*) { UpdateUI(); });
    for (const Bonus* bonus : Bonuses::All()) {
        // UpdateUI judges the whole lot, so repeated calls do no harm.
        if (bonuses->IsActive(bonus)) UpdateUI();
    }
}

void PopupPromo::OnDestroy() {
    activated = {};
}

void PopupPromo::UpdateUI() {
    if (lotInfo && bonuses && LotOfferModal::OwnsLotBonuses(*lotInfo, *bonuses)) Object().SetActive(false);
}

}  // namespace bw
