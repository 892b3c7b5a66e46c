/*
 * Binds the names that content uses for the shop's types to their C++ classes. Register is the
 * single entry point: it fills the registry it is given and then hands the same registry to the
 * feedback types. Plain screens, tiles and helpers get a name and a base, while offers go through
 * RegisterOffer, which also records the interfaces they can be found by. The names are literals,
 * independent of the C++ identifiers, so renaming a class must leave its string alone or content
 * that uses the old name no longer matches.
 */
#include "ui/shop/ShopScreenTypes.h"

#include "scene/InjectableKinds.h"
#include "ui/shop/BeginnersOfferModal.h"
#include "ui/shop/BonusPromo.h"
#include "ui/shop/BuildCloseOfferCallMark.h"
#include "ui/shop/ChestLotUI.h"
#include "ui/shop/ChestPopupModal.h"
#include "ui/shop/ChestTradeFirebaseAnalytics.h"
#include "ui/shop/CrystalIAPOfferModal.h"
#include "ui/shop/CrystalUseAnalytical.h"
#include "ui/shop/CrystalsPriceOfferUI.h"
#include "ui/shop/HardOfferModal.h"
#include "ui/shop/IAPOfferModal.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/LotOfferModal.h"
#include "ui/shop/LotUI.h"
#include "ui/shop/LotVisibility.h"
#include "ui/shop/ManagerOfferUI.h"
#include "ui/shop/ManagerPuppyOfferUI.h"
#include "ui/shop/ModalOfferAnalytic.h"
#include "ui/shop/ModulesCloseOfferCallMark.h"
#include "ui/shop/NewSkinPopupModal.h"
#include "ui/shop/OffersModalInfo.h"
#include "ui/shop/PopupPromo.h"
#include "ui/shop/PurchaseModal.h"
#include "ui/shop/RVCrystalLotUI.h"
#include "ui/shop/RemoteLotCustomizer.h"
#include "ui/shop/RewardModal.h"
#include "ui/shop/RewardPurchaseAnalytics.h"
#include "ui/shop/RewardUI.h"
#include "ui/shop/RussianShopUnlockedUI.h"
#include "ui/shop/ShopModal.h"
#include "ui/shop/ShopModalOpener.h"
#include "ui/shop/SkinCardUI.h"
#include "ui/shop/SkinModal.h"
#include "ui/shop/SkinOfferUI.h"
#include "ui/shop/SkinsCloseOfferCallMark.h"
#include "ui/shop/SkinsGroupUI.h"
#include "ui/shop/SkinsModal.h"
#include "ui/shop/TradeButtonFirebaseAnalytics.h"
#include "ui/shop/UnlockSkinBadge.h"
#include "ui/shop/feedback/FeedbackTypes.h"

namespace bw::ShopScreenTypes {

namespace {

// An offer of the UI: a scene component listed by the UI scope, which the offer pipeline finds among
// the scope's validators.
template <class T, class... Bases>
void RegisterOffer(engine::TypeRegistry& registry, const char* name) {
    // Only engine::Component is declared as the base, even for offers with a more specific parent;
    // that parent goes into the kinds below. The `template` keyword is required because the type
    // of Register<T>'s result depends on T, and without it the `<` after Base would parse as
    // less-than.
    registry.Register<T>(name).template Base<engine::Component>();
    // The class comes first and the kinds it answers to follow. ManagerChefBuyOfferUI, registered
    // with ManagerOfferUI, thus gets three kinds: IOfferValidator, OfferModal and ManagerOfferUI.
    // With an empty pack just the first two remain. The kinds must be real bases of T, and the
    // compiler does not deduce them: a parent left out of the call is simply not listed.
    InjectableKinds::Add<T, IOfferValidator, OfferModal, Bases...>();
}

}  // namespace

void Register(engine::TypeRegistry& registry) {
    // This one is an asset, not a component of a scene object, so it takes the other base and
    // cannot go through RegisterOffer, which fixes the base to engine::Component.
    registry.Register<OffersModalInfo>("Game.UI.Shop.OffersModalInfo").Base<engine::Asset>();
    // The manager offers come in pairs, a Buy and a Price class for each manager, and each class
    // needs its own entry under its own name. They share the kind ManagerOfferUI, so a new pair
    // should pass it too if code is to find its offers by that kind. ManagerOfferUI itself gets no
    // name here.
    RegisterOffer<ManagerChefBuyOfferUI, ManagerOfferUI>(registry, "Game.UI.Shop.ManagerChefBuyOfferUI");
    RegisterOffer<ManagerChefPriceOfferUI, ManagerOfferUI>(registry, "Game.UI.Shop.ManagerChefPriceOfferUI");
    RegisterOffer<ManagerDeputyHeadBuyOfferUI, ManagerOfferUI>(registry,
                                                               "Game.UI.Shop.ManagerDeputyHeadBuyOfferUI");
    RegisterOffer<ManagerDeputyHeadPriceOfferUI, ManagerOfferUI>(
        registry, "Game.UI.Shop.ManagerDeputyHeadPriceOfferUI");
    RegisterOffer<ManagerFacilitiesBuyOfferUI, ManagerOfferUI>(registry,
                                                               "Game.UI.Shop.ManagerFacilitiesBuyOfferUI");
    RegisterOffer<ManagerFacilitiesPriceOfferUI, ManagerOfferUI>(
        registry, "Game.UI.Shop.ManagerFacilitiesPriceOfferUI");
    RegisterOffer<ManagerHeadDepartmentBuyOfferUI, ManagerOfferUI>(
        registry, "Game.UI.Shop.ManagerHeadDepartmentBuyOfferUI");
    RegisterOffer<ManagerHeadDepartmentPriceOfferUI, ManagerOfferUI>(
        registry, "Game.UI.Shop.ManagerHeadDepartmentPriceOfferUI");
    RegisterOffer<ManagerHeadMedicalBuyOfferUI, ManagerOfferUI>(registry,
                                                                "Game.UI.Shop.ManagerHeadMedicalBuyOfferUI");
    RegisterOffer<ManagerHeadMedicalPriceOfferUI, ManagerOfferUI>(
        registry, "Game.UI.Shop.ManagerHeadMedicalPriceOfferUI");
    // The puppy pair is listed under ManagerPuppyOfferUI instead of ManagerOfferUI, so a lookup by
    // the kind ManagerOfferUI does not get these two from this registration.
    RegisterOffer<ManagerPuppyBuyOfferUI, ManagerPuppyOfferUI>(registry,
                                                               "Game.UI.Shop.ManagerPuppyBuyOfferUI");
    RegisterOffer<ManagerPuppyPriceOfferUI, ManagerPuppyOfferUI>(registry,
                                                                 "Game.UI.Shop.ManagerPuppyPriceOfferUI");
    // No extra kind is passed, so this offer is listed as IOfferValidator and OfferModal alone.
    RegisterOffer<RussianShopUnlockedUI>(registry, "Game.UI.Shop.RussianShopUnlockedUI");
    // The crystal price offers for builds, modules and skins share the kind CrystalsPriceOfferUI;
    // the one for skins is registered further down, apart from the other two.
    RegisterOffer<BuildCloseCrystalsPriceOfferUI, CrystalsPriceOfferUI>(
        registry, "Game.UI.Shop.BuildCloseCrystalsPriceOfferUI");
    // The call marks are plain components despite the word Offer in their names: they get a name
    // but no offer kinds, so this registration does not put them among the validators.
    registry.Register<BuildCloseOfferCallMark>("Game.UI.Shop.BuildCloseOfferCallMark")
        .Base<engine::Component>();
    RegisterOffer<ModulesCloseCrystalsPriceOfferUI, CrystalsPriceOfferUI>(
        registry, "Game.UI.Shop.ModulesCloseCrystalsPriceOfferUI");
    registry.Register<ModulesCloseOfferCallMark>("Game.UI.Shop.ModulesCloseOfferCallMark")
        .Base<engine::Component>();
    // Both skin offers add SkinOfferUI as their third kind, following the same Buy and Price split
    // as the managers.
    RegisterOffer<SkinBuyOfferUI, SkinOfferUI>(registry, "Game.UI.Shop.SkinBuyOfferUI");
    RegisterOffer<SkinPriceOfferUI, SkinOfferUI>(registry, "Game.UI.Shop.SkinPriceOfferUI");
    // Not to be confused with RussianShopUnlockedUI above: that class is registered as an offer
    // with its kinds, this one only as a component.
    registry.Register<RussianShopUnlockedOffer>("Game.UI.Shop.RussianShopUnlockedOffer")
        .Base<engine::Component>();
    // ShopModal and its two openers also derive from IInjectable, but that base is not declared
    // here; the registry is told of engine::Component alone.
    registry.Register<ShopModal>("Game.UI.Shop.ShopModal").Base<engine::Component>();
    registry.Register<ShopModalOpener>("Game.UI.Shop.ShopModalOpener").Base<engine::Component>();
    registry.Register<ShopModalOpenerOnTradeFail>("Game.UI.Shop.ShopModalOpenerOnTradeFail")
        .Base<engine::Component>();
    registry.Register<CrystalLotUI>("Game.UI.Shop.CrystalLotUI").Base<engine::Component>();
    registry.Register<TradeButtonFirebaseAnalytics>("Game.UI.Shop.TradeButtonFirebaseAnalytics")
        .Base<engine::Component>();
    registry.Register<RewardPurchaseAnalytics>("Game.UI.Shop.RewardPurchaseAnalytics")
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
    registry.Register<OfferLotUI>("Game.UI.Shop.OfferLotUI").Base<engine::Component>();
    RegisterOffer<SkinsCloseCrystalsPriceOfferUI, CrystalsPriceOfferUI>(
        registry, "Game.UI.Shop.SkinsCloseCrystalsPriceOfferUI");
    registry.Register<SkinsCloseOfferCallMark>("Game.UI.Shop.SkinsCloseOfferCallMark")
        .Base<engine::Component>();
    registry.Register<IAPOfferModal>("Game.UI.Shop.IAPOfferModal").Base<engine::Component>();
    registry.Register<CrystalIAPOfferModal>("Game.UI.Shop.CrystalIAPOfferModal").Base<engine::Component>();
    registry.Register<HardOfferModal>("Game.UI.Shop.HardOfferModal").Base<engine::Component>();
    registry.Register<ModalOfferAnalytic>("Game.UI.Shop.ModalOfferAnalytic").Base<engine::Component>();
    registry.Register<BeginnersOfferModal>("Game.UI.Shop.BeginnersOfferModal").Base<engine::Component>();
    registry.Register<NoAdsModal>("Game.UI.Shop.NoAdsModal").Base<engine::Component>();
    registry.Register<PopupPromo>("Game.UI.Shop.PopupPromo").Base<engine::Component>();
    registry.Register<SkinsModal>("Game.UI.Shop.SkinsModal").Base<engine::Component>();
    registry.Register<SkinsGroupUI>("Game.UI.Shop.SkinsGroupUI").Base<engine::Component>();
    registry.Register<SkinCardUI>("Game.UI.Shop.SkinCardUI").Base<engine::Component>();
    registry.Register<SkinModal>("Game.UI.Shop.SkinModal").Base<engine::Component>();
    registry.Register<UnlockSkinBadge>("Game.UI.Shop.UnlockSkinBadge").Base<engine::Component>();
    // The feedback types keep their own list. Calling it here means that whoever calls this
    // Register gets them as well and need not register them separately.
    FeedbackTypes::Register(registry);
}

}  // namespace bw::ShopScreenTypes
