#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/rewards/ComplexRewardInfo.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeSlot.h"
#include "data/economy/BonusKinds.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/Bonuses.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/OffersModalUIInfo.h"
#include "engine/assets/Template.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/LocalizeText.h"
#include "monetisation/real_money/MoneyReal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/BeginnersOfferModal.h"
#include "ui/shop/CrystalIAPOfferModal.h"
#include "ui/shop/HardOfferModal.h"
#include "ui/shop/IAPOfferModal.h"
#include "ui/shop/LotOfferModal.h"
#include "ui/shop/LotUI.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/NewSkinPopupModal.h"
#include "ui/shop/OfferModalInfo.h"
#include "ui/shop/OffersFixture.h"
#include "ui/shop/PopupPromo.h"
#include "ui/shop/PurchaseModal.h"
#include "ui/shop/ShopModalOpener.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

constexpr const char* Prefix = "com.qz.idle.brightwardlane.";

class OfferScreensTest : public test::OffersFixture {
protected:
    // The offer's template opened as the pipeline opens it: `before`, then the offer's record.
    void Open(const std::string& name, OfferModalInfo info, IModalsController::Arguments before = {}) {
        const ModalInfo* screen = FindOfferScreen(modalsInfo.get(), name);
        ASSERT_TRUE(screen) << name;
        before.push_back(ModalArgument::Hold(std::move(info)));
        ASSERT_TRUE(Modals().Show(*screen, std::move(before))) << Errors();
        frames.Frame();
    }
    std::vector<std::string> OfferEvents() {
        std::vector<std::string> kept;
        for (std::string& event : TakeEvents())
            if (event.starts_with("Pop_Up_Offer")) kept.push_back(std::move(event));
        return kept;
    }
    static std::string Event(const std::string& state, const std::string& type, const std::string& offer) {
        return "Pop_Up_Offer State=" + state + " TypeName=" + type + " OfferName=" + offer;
    }
    static bool Active(engine::Component* component) {
        return component && component->Object().ActiveInHierarchy();
    }
    static std::string Key(const engine::Handle<UiLocalizeText>& text) { return text.Get()->Get()->ID(); }
    static std::string Shown(const engine::Handle<engine::UiText>& text) {
        return text.Get()->Get()->GetText();
    }
    TradeSlot& Wallet() { return shown->Scope().GetContainer()->Resolve<TradeSlot>(); }
    const SkinChestInfo& SmallChest() {
        for (const auto& chest : chestsInfo->Chests())
            if (chest->Id() && chest->Id()->Name() == "SmallChest")
                return dynamic_cast<SkinChestInfo&>(*chest);
        throw std::runtime_error("no small chest");
    }

    engine::AssetDatabase fixtures{std::string(BW_TEST_FIXTURES_DIR) + "/shop",
                                   engine::TypeRegistry::Shared()};
};

// An offer that links to the shop shows only its link: a tap opens the shop at the offer's page with the
// offer's purchase source and hides the offer; it reports Shown, then Accepted at its hiding. The offer's
// record sets its texts and icon.
TEST_F(OfferScreensTest, AShopLinkOfferOpensTheShopAtItsPageAndReportsItsAcceptance) {
    StartOffers();
    Open("StarterPackOffer", OfferModalInfo("StarterPackOffer", "Packs", "StarterPackOffer",
                                            StoreCategory::Offers, nullptr, true));
    auto* offer = world.FindComponent<IAPOfferModal>(false);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(Active(offer->tradeButton.Get()));
    EXPECT_TRUE(Active(offer->travelButton.Get()));
    EXPECT_EQ(Key(offer->titleText), "offer_starter_pack_title");
    EXPECT_EQ(Key(offer->nameText), "offer_starter_pack_name");
    EXPECT_EQ(offer->icon.Get()->sprite, "money_soft");
    EXPECT_EQ(OfferEvents(), std::vector<std::string>{Event("Shown", "Packs", "StarterPackOffer")});

    ASSERT_TRUE(Tap("ShopButton"));
    frames.RunFor(0.5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Shop(1)"})) << Errors();
    EXPECT_EQ(Shop()->CategoryToScroll(), StoreCategory::Offers);
    EXPECT_EQ(OfferEvents(), std::vector<std::string>{Event("Accepted", "Packs", "StarterPackOffer")});

    // Closed without the tap: declined.
    Shop()->closeButton.Get()->Get()->OnClick.Raise();
    Open("StarterPackOffer", OfferModalInfo("StarterPackOffer", "Packs", "StarterPackOffer",
                                            StoreCategory::Offers, nullptr, true));
    PressBack();
    frames.RunFor(0.5);
    EXPECT_EQ(OfferEvents(), (std::vector<std::string>{Event("Shown", "Packs", "StarterPackOffer"),
                                                       Event("Declined", "Packs", "StarterPackOffer")}));
}

// A bundle's screen fills a line per simple reward while lines last, in the record's bonus colours line by
// line; without a record the template's look stays and the lines are plain; without money the template's
// price stays and no line is filled. The line titles follow the bonus kinds.
TEST_F(OfferScreensTest, ABundlesLinesFollowItsRewardsTheRecordsColoursAndTheBonusKinds) {
    shopInfo = fixtures.Load<ShopInfo>("BundleShopInfo");
    offersLooks = fixtures.Load<OffersModalUIInfo>("BundleLooks");
    StartOffers();
    const MoneyReal bundle(std::string(Prefix) + "bundle");
    struct Case {
        const char* name;
        const char* offer;
        const IMoney* money;
        bool lines, coloured;
    };
    const Case cases[] = {
        {"with its record", "Bundle", &bundle, true, true},
        {"without a record", "Unknown", &bundle, true, false},
        {"without money", "Bundle", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("StarterPackOffer", OfferModalInfo(c.offer, "Packs", "", StoreCategory::Offers, c.money, false));
        auto* offer = world.FindComponent<IAPOfferModal>(false);
        ASSERT_TRUE(offer);
        EXPECT_TRUE(Active(offer->tradeButton.Get()));
        EXPECT_FALSE(Active(offer->travelButton.Get()));
        const auto* price = dynamic_cast<const MoneyReal*>(offer->Button()->Money());
        ASSERT_TRUE(price);
        EXPECT_EQ(price->Id(), c.money ? bundle.Id() : std::string(Prefix) + "starter_pack");
        EXPECT_EQ(Key(offer->titleText),
                  std::string(c.offer) == "Bundle" ? "bundle_title" : "offer_starter_pack_title");
        ASSERT_EQ(offer->rewardLabels.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const DoubleRewardLabel& line = offer->rewardLabels[i];
            EXPECT_EQ(line.parent.Get()->ActiveSelf(), c.lines) << i;
            if (!c.lines) continue;
            const bool colouredLine = c.coloured && i == 0;
            EXPECT_EQ(Shown(line.description).find("<color=") != std::string::npos, colouredLine) << i;
        }
        if (c.lines) {
            EXPECT_EQ(Shown(offer->rewardLabels[0].title), "") << "an income bonus has no title of its kind";
            EXPECT_EQ(Shown(offer->rewardLabels[1].title), "offer_bonus_offline") << "a bank bonus";
        }
        PressBack();
        frames.RunFor(0.5);
    }

    IAPOfferModal keys;
    keys.defenceKey = "defence";
    keys.offlineKey = "offline";
    keys.bonuseKey = "necessity";
    keys.extraExitPatientKey = "activation";
    keys.multiplyExitRewardKey = "discharge";
    const BankBonus bank;
    const NecessityBonus necessity;
    const CancellationBonus cancellation;
    const ActivationBonus activation;
    const PatientDischarge discharge;
    const MoneyBonus money;
    struct Kind {
        const Bonus* bonus;
        const char* key;
    };
    for (const Kind& kind : {Kind{&bank, "offline"}, Kind{&necessity, "necessity"},
                             Kind{&cancellation, "defence"}, Kind{&activation, "activation"},
                             Kind{&discharge, "discharge"}, Kind{&money, ""}, Kind{nullptr, ""}})
        EXPECT_EQ(keys.GetBonusTitle(BonusRewardInfo(kind.bonus)), kind.key);
    EXPECT_EQ(keys.GetBonusTitle(MoneyRewardInfo(std::make_unique<MoneyHard>(5))), "");
}

// Of a bundle with a money bonus and two other bonuses, a bundle's tile names the two others, a crystal
// pack's tile all three; the labels past them stay as authored.
TEST_F(OfferScreensTest, ABundlesTileLeavesOutItsMoneyBonus) {
    shopInfo = fixtures.Load<ShopInfo>("BundleShopInfo");
    StartOffers();
    // Three label slots of the tile `name`, with titles or without.
    const auto labels = [](const std::string& name, bool titled) {
        std::string list;
        for (int i = 0; i < 3; ++i) {
            const std::string path = "Page/" + name + "/Label" + std::to_string(i);
            list += std::string(i ? ", " : "") + R"({"parent": ")" + path + R"(", "description": ")" + path +
                    R"(/Text:Engine.UI.UiText")" +
                    (titled ? R"(, "title": ")" + path + R"(/Title:Engine.UI.UiText")" : std::string()) + "}";
        }
        return list;
    };
    const auto tile = [](const std::string& name, const std::string& kind, const std::string& labels) {
        std::string rows;
        for (int i = 0; i < 3; ++i) {
            rows += std::string(i ? ", " : "") + R"({"name": "Label)" + std::to_string(i) +
                    R"(", "active": false, "components": [{"$type": "Engine.UI.UiElement"}], "children": [
                {"name": "Title", "components": [{"$type": "Engine.UI.UiElement"}, {"$type": "Engine.UI.UiText"}]},
                {"name": "Text", "components": [{"$type": "Engine.UI.UiElement"}, {"$type": "Engine.UI.UiText"}]}]})";
        }
        return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine.UI.UiElement"},
            {"$type": "Game.UI.Shop.)" +
               kind + R"(", "tradeButton": "Page/)" + name +
               R"(/Buy:Game.UI.TradeButton", "rewardLabels": [)" + labels + R"(]}], "children": [)" + rows +
               R"(, {"name": "Buy", "components": [{"$type": "Engine.UI.UiElement"}, {"$type": "Game.UI.ButtonPlus"},
                {"$type": "Game.UI.TradeButton", "money": {"$type": "Game.Monetisation.MoneyReal",
                 "id": "com.qz.idle.brightwardlane.bundle_money"}}]}]})";
    };
    auto page = engine::Template::Parse(
        nlohmann::json::parse(R"({"name": "Page", "components": [{"$type": "Engine.UI.UiCanvas"},
            {"$type": "Game.UI.Modals.CanvasModal"}], "children": [)" +
                              tile("Offer", "OfferLotUI", labels("Offer", true)) + ", " +
                              tile("Crystal", "CrystalLotUI", labels("Crystal", false)) + "]}"),
        "Page.json", engine::TypeRegistry::Shared());
    ASSERT_TRUE(Modals().Show(ModalInfo(page), {}));
    frames.Frame();
    auto* bundle = world.FindComponent<OfferLotUI>(false);
    auto* pack = world.FindComponent<CrystalLotUI>(false);
    ASSERT_TRUE(bundle && bundle->Lot() && pack && pack->Lot()) << Errors();
    const std::vector<bool> bundleShown{true, true, false};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bundle->rewardLabels[i].parent.Get()->ActiveSelf(), bundleShown[i]) << i;
        EXPECT_TRUE(pack->rewardLabels[i].parent.Get()->ActiveSelf()) << i;
    }
    const auto& parts = dynamic_cast<const ComplexRewardInfo&>(*bundle->Lot()->RewardInfo()).Parts();
    EXPECT_EQ(Shown(bundle->rewardLabels[0].description), parts[1]->GetBonus(bundle->iconColor))
        << "the money bonus is left out";
}

// A crystal pack's screen shows the crystals of the pack its money buys.
TEST_F(OfferScreensTest, ACrystalPacksScreenShowsThePacksCrystals) {
    StartOffers();
    const MoneyReal large(std::string(Prefix) + "crystals_large");
    Open("CrystalsOffer", OfferModalInfo("CrystalsLargeOffer", "Crystals", "CrystalsOffer",
                                         StoreCategory::Crystals, &large, false));
    auto* offer = world.FindComponent<CrystalIAPOfferModal>(false);
    ASSERT_TRUE(offer);
    LocalizeText& count = *offer->crystalCount.Get()->Get();
    ASSERT_FALSE(count.Arguments().empty());
    EXPECT_EQ(count.Arguments()[0].ToString("", engine::Culture::Invariant()), "1200");
    EXPECT_EQ(Key(offer->nameText), "offer_crystals_large_name");
}

// The skin chest's screen: a failed payment reports Accepted and leaves it open; a paid chest unlocks a
// skin, opens the new skin's screen and hides the offer, which then reports Closed. With no locked skin
// left nothing is charged and nothing opens.
TEST_F(OfferScreensTest, ASkinChestOfferUnlocksASkinAndChargesNothingWithoutOne) {
    StartOffers();
    const SkinChestInfo& chest = SmallChest();
    const auto open = [&] {
        Open("SkinChestOffer",
             OfferModalInfo("SkinChestOffer", "Skins", "SkinChestOffer", StoreCategory::SkinChests,
                            chest.Price(), false),
             {ModalArgument::Of(const_cast<SkinChestInfo&>(chest))});
    };
    auto& crystals = Wallet().GetMoney("Hard");
    const double price = chest.Price()->Amount();
    SkinsController& skins = shown->Scope().GetContainer()->Resolve<SkinsController>();

    crystals.SetValue(price - 1);
    open();
    ASSERT_TRUE(world.FindComponent<HardOfferModal>(false));
    EXPECT_EQ(Key(world.FindComponent<HardOfferModal>(false)->remainderText), "offer_chest_remainder");
    OfferEvents();
    ASSERT_TRUE(Tap("BuyButton"));
    frames.RunFor(0.5);
    EXPECT_EQ(OfferEvents(), std::vector<std::string>{Event("Accepted", "Skins", "SkinChestOffer")});
    ASSERT_TRUE(world.FindComponent<HardOfferModal>(false)) << "a failed payment leaves the offer open";
    // The failed payment opened the shop at its crystals over the offer.
    if (ShopModal* shop = Shop()) shop->closeButton.Get()->Get()->OnClick.Raise();
    frames.RunFor(0.5);

    crystals.SetValue(price);
    ASSERT_TRUE(Tap("BuyButton"));
    frames.RunFor(0.5);
    auto* skin = world.FindComponent<NewSkinPopupModal>(false);
    ASSERT_TRUE(skin) << Errors();
    EXPECT_TRUE(skins.IsUnlockedSkins(*skin->Skin()));
    EXPECT_FALSE(world.FindComponent<HardOfferModal>(false));
    EXPECT_EQ(crystals.Value(), 0);
    EXPECT_EQ(OfferEvents(), (std::vector<std::string>{Event("Accepted", "Skins", "SkinChestOffer"),
                                                       Event("Closed", "Skins", "SkinChestOffer")}));
    ASSERT_TRUE(Tap("OkButton"));
    frames.RunFor(0.5);

    for (const SkinInfo* locked : skins.GetLockedSkins()) ASSERT_TRUE(skins.TryUnlockSkin(*locked));
    crystals.SetValue(price);
    open();
    ASSERT_TRUE(Tap("BuyButton"));
    frames.RunFor(0.5);
    EXPECT_EQ(crystals.Value(), price) << "nothing charged";
    EXPECT_FALSE(world.FindComponent<NewSkinPopupModal>(false));
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "SkinChestOffer(1)"})) << "no shop, and it stays";
}

// The ad-free screen shows a purchase screen for each of three rewards, taking none; the beginners' screen
// fills its lines, and opened with its lot's bonuses owned hides at once; the shop's bundle ribbon goes
// once the bundle is owned.
TEST_F(OfferScreensTest, LotScreensHideOnceTheLotIsOwnedAndConfirmRewardsWithoutTakingThem) {
    StartOffers();
    auto noAds = engine::Template::Parse(nlohmann::json::parse(R"({"name": "NoAds", "components": [
        {"$type": "Engine.UI.UiCanvas"}, {"$type": "Game.UI.Modals.CanvasModal"},
        {"$type": "Game.UI.Shop.NoAdsModal", "tradeButton": "NoAds/Buy:Game.UI.TradeButton"}], "children": [
        {"name": "Buy", "components": [{"$type": "Engine.UI.UiElement"}, {"$type": "Game.UI.ButtonPlus"},
            {"$type": "Game.UI.TradeButton", "money":
                {"$type": "Game.Monetisation.MoneyReal", "id": "com.qz.idle.brightwardlane.starter_pack"}}]}]})"),
                                         "NoAds.json", engine::TypeRegistry::Shared());
    ModalInfo noAdsInfo(noAds);
    Modals().Show(noAdsInfo, {});
    frames.Frame();
    ASSERT_TRUE(world.FindComponent<NoAdsModal>(false));
    for (double amount : {10.0, 20.0, 30.0})
        rewards.Send(RewardMessage(std::make_shared<MoneyRewardInfo>(std::make_unique<MoneyHard>(amount))));
    frames.Frame();
    EXPECT_EQ(world.FindComponents<PurchaseModal>(false).size(), 3u) << Errors();
    EXPECT_EQ(rewards.PendingCount(), 3u) << "none taken";
    // Their deliverer takes them.
    rewards.Listen(MessageConsume<RewardMessage>([](const RewardMessage&) { return true; }));
    PressBack();
    frames.RunFor(0.5);
    while (world.FindComponent<PurchaseModal>(false)) {
        PressBack();
        frames.RunFor(0.5);
    }
    const ModalInfo* beginners = FindOfferScreen(modalsInfo.get(), "BeginnersOffer");
    ASSERT_TRUE(beginners);
    Modals().Show(*beginners, {});
    frames.Frame();
    auto* screen = world.FindComponent<BeginnersOfferModal>(false);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ProductId(), std::string(Prefix) + "starter_pack");
    EXPECT_EQ(Key(screen->titlePopup), screen->ProductId());
    EXPECT_FALSE(Active(screen->titleLabels[1].Get())) << "one reward: the second title goes";
    EXPECT_TRUE(Active(screen->rewardLabels[1].Get())) << "reward labels past the title labels only";
    PressBack();
    frames.RunFor(0.5);

    Modals().Show<ShopModal>(ShopArguments(StoreCategory::Offers, ""));
    frames.Frame();
    auto* ribbon = world.FindComponent<PopupPromo>(false);
    ASSERT_TRUE(ribbon);
    const Bonus* doubleIncome = nullptr;
    for (const Bonus* bonus : Bonuses::All())
        if (bonus->Name() == "DoubleIncome") doubleIncome = bonus;
    ASSERT_TRUE(doubleIncome);
    Bonuses().Activate(*doubleIncome);
    EXPECT_FALSE(ribbon->Object().ActiveSelf());
    Shop()->closeButton.Get()->Get()->OnClick.Raise();
    frames.RunFor(0.5);

    Modals().Show(*beginners, {});
    frames.RunFor(0.5);
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"}) << "owned: it hid at once";
}

}  // namespace
}  // namespace bw
