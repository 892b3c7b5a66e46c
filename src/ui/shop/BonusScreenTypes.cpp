#include "ui/shop/BonusScreenTypes.h"

#include "ui/shop/RewardTextView.h"
#include "ui/shop/RewardUIEffects.h"
#include "ui/shop/RewardUIEffectsCanvas.h"

namespace bw::BonusScreenTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<RewardUIEffects>("Game.UI.Shop.RewardUIEffects").Base<engine::Component>();
    registry.Register<RewardUIEffectsCanvas>("Game.UI.Shop.RewardUIEffectsCanvas").Base<engine::Component>();
    registry.Register<RewardTextView>("Game.UI.Shop.RewardTextView").Base<engine::Component>();
}

}  // namespace bw::BonusScreenTypes
