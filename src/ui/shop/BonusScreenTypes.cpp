/*
 * Registers the components of the bank, gift and income multiplier screens, together with the
 * reward effects and texts, in the engine's type registry. Each class is tied to a string name and
 * declared with engine::Component as its base. The bank offer is additionally listed by the kinds
 * under which injection can find it.
 */
#include "ui/shop/BonusScreenTypes.h"

#include "scene/InjectableKinds.h"
#include "ui/shop/BankModal.h"
#include "ui/shop/BankRewardAnalytics.h"
#include "ui/shop/BankUI.h"
#include "ui/shop/GiftModal.h"
#include "ui/shop/GiftScreens.h"
#include "ui/shop/IncomeMultiplierButton.h"
#include "ui/shop/IncomeMultiplierModal.h"
#include "ui/shop/IncomeMultiplierUI.h"
#include "ui/shop/RewardTextView.h"
#include "ui/shop/RewardUIEffects.h"
#include "ui/shop/RewardUIEffectsCanvas.h"

namespace bw::BonusScreenTypes {

// The names are plain strings, independent of the C++ classes: renaming a class does not change
// its registered name, and editing a string changes the name the registry knows it by.
void Register(engine::TypeRegistry& registry) {
    registry.Register<RewardUIEffects>("Game.UI.Shop.RewardUIEffects").Base<engine::Component>();
    registry.Register<RewardUIEffectsCanvas>("Game.UI.Shop.RewardUIEffectsCanvas").Base<engine::Component>();
    registry.Register<RewardTextView>("Game.UI.Shop.RewardTextView").Base<engine::Component>();
    registry.Register<IncomeMultiplierButton>("Game.UI.Shop.IncomeMultiplierButton")
        .Base<engine::Component>();
    registry.Register<IncomeMultiplierModal>("Game.UI.Shop.IncomeMultiplierModal").Base<engine::Component>();
    // This class has no include named after it; its declaration comes in through one of the
    // headers above, as with several of the gift types below.
    registry.Register<IncomeMultiplierRewardAnalytics>("Game.UI.Shop.IncomeMultiplierRewardAnalytics")
        .Base<engine::Component>();
    registry.Register<BankButton>("Game.UI.Shop.BankButton").Base<engine::Component>();
    registry.Register<BankModal>("Game.UI.Shop.BankModal").Base<engine::Component>();
    registry.Register<BankRewardAnalytics>("Game.UI.Shop.BankRewardAnalytics").Base<engine::Component>();
    // An offer of the UI scope, which the offer pipeline finds among the scope's validators.
    registry.Register<BankUI>("Game.UI.Shop.BankUI").Base<engine::Component>();
    // The registration above names only engine::Component as the base, so the validator interface
    // and OfferModal are stated here separately.
    InjectableKinds::Add<BankUI, IOfferValidator, OfferModal>();
    registry.Register<GiftOverlay>("Game.UI.Shop.GiftOverlay").Base<engine::Component>();
    registry.Register<GiftViewElement>("Game.UI.Shop.GiftViewElement").Base<engine::Component>();
    registry.Register<GiftUIOpener>("Game.UI.Shop.GiftUIOpener").Base<engine::Component>();
    registry.Register<GiftUI>("Game.UI.Shop.GiftUI").Base<engine::Component>();
    registry.Register<GiftModal>("Game.UI.Shop.GiftModal").Base<engine::Component>();
    registry.Register<GiftRewardAnalytics>("Game.UI.Shop.GiftRewardAnalytics").Base<engine::Component>();
    registry.Register<CallAdModalClose>("Game.UI.Shop.CallAdModalClose").Base<engine::Component>();
    registry.Register<IncomeMultiplierUI>("Game.UI.Shop.IncomeMultiplierUI").Base<engine::Component>();
}

}  // namespace bw::BonusScreenTypes
