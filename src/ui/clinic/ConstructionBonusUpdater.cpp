/*
 * Applies the effects of listed bonuses to the params of the room whose view sits on the same
 * object. Start subscribes to activations and then walks the bonuses already active; both paths
 * lead to Apply.
 */
#include "ui/clinic/ConstructionBonusUpdater.h"

#include "data/economy/BonusKinds.h"
#include "data/economy/Bonuses.h"
#include "data/params/ParamAccumulator.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"

namespace bw {

void ConstructionBonusUpdater::Fields(engine::FieldVisitor& v) {
    v("applyBonuses", applyBonuses);
}

void ConstructionBonusUpdater::Inject(engine::Container& container) {
    bonuses = container.TryResolve<BonusesController>();
}

void ConstructionBonusUpdater::Start() {
    if (!bonuses || !Object().GetComponent<ModuleView>()) return;
    activated = bonuses->OnActivated().Subscribe([this](IBonusController* bonus) {
        if (bonus) Apply(*bonus);
    });
    // Bonuses activated before this component started raise no event for it, so they are applied
    // here.
    for (IBonusController* bonus : bonuses->ActiveBonuses()) {
        if (bonus) Apply(*bonus);
    }
}

void ConstructionBonusUpdater::OnDestroy() {
    activated.Reset();
}

void ConstructionBonusUpdater::Apply(const IBonusController& activated) {
    auto* view = Object().GetComponent<ModuleView>();
    ModuleController* room = view ? view->Module() : nullptr;
    if (!room) return;
    for (const Bonus* bonus : applyBonuses) {
        // Compared by address: the list must hold the very Bonus object the controller refers to,
        // not an equal one. The argument hides the subscription field of the same name.
        if (bonus != &activated.Info()) continue;
        const auto* extra = dynamic_cast<const GuestExitExtraParamBonus*>(bonus);
        if (!extra) continue;
        const ParamEffect& effect = extra->Effect();
        ParamAccumulator* param = nullptr;
        // The value is tested at the moment of activation, before the effect is added: a param at
        // 0 gains nothing, even from an additive effect.
        if (!room->TryGetParam(effect.ParamId(), param) || !param || param->Value() <= 0) continue;
        if (effect.IsMultiplier()) {
            param->Multiply(bonus->Name(), effect.Value());
        } else {
            param->Add(bonus->Name(), effect.Value());
        }
    }
}

}  // namespace bw
