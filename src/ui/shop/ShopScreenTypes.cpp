#include "ui/shop/ShopScreenTypes.h"

#include "ui/shop/BonusPromo.h"
#include "ui/shop/ChestLotUI.h"
#include "ui/shop/ChestPopupModal.h"
#include "ui/shop/ChestTradeFirebaseAnalytics.h"
#include "ui/shop/CrystalUseAnalytical.h"
#include "ui/shop/LotUI.h"
#include "ui/shop/LotVisibility.h"
#include "ui/shop/NewSkinPopupModal.h"
#include "ui/shop/PurchaseModal.h"
#include "ui/shop/RVCrystalLotUI.h"
#include "ui/shop/RemoteLotCustomizer.h"
#include "ui/shop/RewardModal.h"
#include "ui/shop/RewardUI.h"
#include "ui/shop/ShopModal.h"
#include "ui/shop/ShopModalOpener.h"
#include "ui/shop/TradeButtonFirebaseAnalytics.h"

namespace bw::ShopScreenTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<ShopModal>("Game.UI.Shop.ShopModal").Base<engine::Component>();
    registry.Register<ShopModalOpener>("Game.UI.Shop.ShopModalOpener").Base<engine::Component>();
    registry.Register<ShopModalOpenerOnTradeFail>("Game.UI.Shop.ShopModalOpenerOnTradeFail")
        .Base<engine::Component>();
    registry.Register<CrystalLotUI>("Game.UI.Shop.CrystalLotUI").Base<engine::Component>();
    registry.Register<TradeButtonFirebaseAnalytics>("Game.UI.Shop.TradeButtonFirebaseAnalytics")
        .Base<engine::Component>();
    registry.Register<PurchaseModal>("Game.UI.Shop.PurchaseModal").Base<engine::Component>();
    registry.Register<RewardUI>("Game.UI.Shop.RewardUI").Base<engine::Component>();
    registry.Register<RewardModal>("Game.UI.Shop.RewardModal").Base<engine::Component>();
    registry.Register<ManagerLotUI>("Game.UI.Shop.ManagerLotUI").Base<engine::Component>();
    registry.Register<LotVisibility>("Game.UI.Shop.LotVisibility").Base<engine::Component>();
    registry.Register<NoLotsAvailableVisibility>("Game.UI.Shop.NoLotsAvailableVisibility")
        .Base<engine::Component>();
    registry.Register<LotsDescriptionsVisibility>("Game.UI.Shop.LotsDescriptionsVisibility")
        .Base<engine::Component>();
    registry.Register<OfferCustomizer>("Game.UI.Shop.OfferCustomizer").Base<engine::Component>();
    registry.Register<CrystalCustomizer>("Game.UI.Shop.CrystalCustomizer").Base<engine::Component>();
    registry.Register<ChestCustomizer>("Game.UI.Shop.ChestCustomizer").Base<engine::Component>();
    registry.Register<TimeTravelCustomizer>("Game.UI.Shop.TimeTravelCustomizer").Base<engine::Component>();
    registry.Register<ManagerCustomizer>("Game.UI.Shop.ManagerCustomizer").Base<engine::Component>();
    registry.Register<BonusPromo>("Game.UI.Shop.BonusPromo").Base<engine::Component>();
    registry.Register<CrystalUseAnalytical>("Game.UI.Shop.CrystalUseAnalytical").Base<engine::Component>();
    registry.Register<RVCrystalLotUI>("Game.UI.Shop.RVCrystalLotUI").Base<engine::Component>();
    registry.Register<ChestLotUI>("Game.UI.Shop.ChestLotUI").Base<engine::Component>();
    registry.Register<ChestPopupModal>("Game.UI.Shop.ChestPopupModal").Base<engine::Component>();
    registry.Register<NewSkinPopupModal>("Game.UI.Shop.NewSkinPopupModal").Base<engine::Component>();
    registry.Register<ChestTradeFirebaseAnalytics>("Game.UI.Shop.ChestTradeFirebaseAnalytics")
        .Base<engine::Component>();
}

}  // namespace bw::ShopScreenTypes
