/*
 * Hides its object once every related bonus is active, checking at start and again on each
 * activation.
 */
#include "ui/shop/BonusPromo.h"

#include <algorithm>

#include "data/economy/Bonuses.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/economy/BonusesController.h"

namespace bw {

void BonusPromo::Fields(engine::FieldVisitor& v) {
    v("bonusCategories", bonusCategories);
}

void BonusPromo::Inject(engine::Container& container) {
    bonuses = container.TryResolve<BonusesController>();
}

void BonusPromo::Start() {
    // Walking the full bonus list keeps its order and drops duplicates, nulls and unknown entries
    // from the authored categories.
    relatedBonuses.clear();
    for (const Bonus* bonus : Bonuses::All()) {
        if (std::find(bonusCategories.begin(), bonusCategories.end(), bonus) != bonusCategories.end())
            relatedBonuses.push_back(bonus);
    }
    if (!bonuses) return;
    activated = bonuses->OnActivated().Subscribe([this](IBonusController*) { UpdateState(); });
    // Activations from before the subscription raise no event here, so bonuses already active are
    // checked by hand.
    for (const Bonus* bonus : Bonuses::All()) {
        if (bonuses->IsActive(bonus)) UpdateState();
    }
}

void BonusPromo::OnDestroy() {
    activated = {};
}

void BonusPromo::UpdateState() {
    if (!bonuses) return;
    for (const Bonus* bonus : relatedBonuses) {
        if (!bonuses->IsActive(bonus)) return;
    }
    Object().SetActive(false);
}

}  // namespace bw
