#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/rewards/ComplexRewardInfo.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/MoneySoft.h"
#include "core/trade/TradeSlot.h"
#include "data/economy/BonusRewardInfo.h"
#include "data/economy/Bonuses.h"
#include "engine/assets/Template.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "logic/economy/TimeTravelRewardInfo.h"
#include "monetisation/real_money/MoneyReal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalInfo.h"
#include "ui/params/ParamsUITargetProvider.h"
#include "ui/shop/ChestLotUI.h"
#include "ui/shop/ChestPopupModal.h"
#include "ui/shop/LotOfferModal.h"
#include "ui/shop/LotUI.h"
#include "ui/shop/LotVisibility.h"
#include "ui/shop/NewSkinPopupModal.h"
#include "ui/shop/PurchaseModal.h"
#include "ui/shop/RVCrystalLotUI.h"
#include "ui/shop/RemoteLotCustomizer.h"
#include "ui/shop/RewardModal.h"
#include "ui/shop/RewardUI.h"
#include "ui/shop/ShopFixture.h"
#include "ui/shop/ShopModalOpener.h"
#include "ui/shop/TradeButtonFirebaseAnalytics.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

class ShopScreenTest : public test::ShopFixture {
protected:
    void Open(StoreCategory category) {
        ASSERT_TRUE(Modals().Show<ShopModal>(ShopArguments(category, "")));
        frames.Frame();
        ASSERT_TRUE(Shop());
    }
    static std::shared_ptr<IRewardInfo> Crystals(double amount) {
        return std::make_shared<MoneyRewardInfo>(std::make_unique<MoneyHard>(amount));
    }
    int PurchaseScreens() { return static_cast<int>(world.FindComponents<PurchaseModal>(false).size()); }
    TradeSlot& Wallet() { return shown->Scope().GetContainer()->Resolve<TradeSlot>(); }
};

// The HUD's button opens the shop at its offers; its tiles show what their lots give (crystal packs, the
// starter pack's bundle, the managers under a banner that goes once they are bought), and the close button
// hides it.
TEST_F(ShopScreenTest, TheHudsButtonOpensTheShopAtItsOffersWithATilePerLot) {
    StartShop();
    ASSERT_TRUE(Tap("Shop"));
    frames.Frame();
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Shop(1)"})) << Errors();
    EXPECT_EQ(Shop()->CategoryToScroll(), StoreCategory::Offers);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Shop_Open Page=SpecialOffers"});
    std::vector<std::string> products;
    for (CrystalLotUI* lot : world.FindComponents<CrystalLotUI>(false)) {
        products.push_back(lot->ProductId());
        ASSERT_TRUE(lot->Lot()) << lot->ProductId();
        EXPECT_EQ(lot->rewardLabels[0].description.Get()->Get()->GetText(),
                  lot->Lot()->RewardInfo()->GetTitle());
        EXPECT_TRUE(lot->rewardLabels[0].parent.Get()->ActiveSelf());
    }
    // The starter pack is a bundle's tile: its bonus's title over its text, in the tile's colours.
    auto* bundle = world.FindComponent<OfferLotUI>(false);
    ASSERT_TRUE(bundle && bundle->Lot());
    EXPECT_EQ(bundle->ProductId(), "com.qz.idle.brightwardlane.starter_pack");
    EXPECT_EQ(bundle->rewardLabels[0].title.Get()->Get()->GetText(),
              bundle->Lot()->RewardInfo()->GetTitle(bundle->titleColor));
    EXPECT_EQ(bundle->rewardLabels[0].description.Get()->Get()->GetText(),
              bundle->Lot()->RewardInfo()->GetBonus(bundle->iconColor));
    EXPECT_EQ(products, (std::vector<std::string>{"com.qz.idle.brightwardlane.crystals_small",
                                                  "com.qz.idle.brightwardlane.crystals_medium",
                                                  "com.qz.idle.brightwardlane.crystals_large"}));
    // The managers' tile tells what its managers do, over their bonus in the tile's colour.
    auto* managers = world.FindComponent<ManagerLotUI>(false);
    ASSERT_TRUE(managers && managers->Lot());
    EXPECT_EQ(managers->ProductId(), "com.qz.idle.brightwardlane.managers");
    EXPECT_EQ(managers->descriptionLabel.Get()->Get()->GetText(),
              managers->Lot()->RewardInfo()->GetDescription());
    EXPECT_EQ(managers->rewardLabels[0].description.Get()->Get()->GetText(),
              managers->Lot()->RewardInfo()->GetBonus(managers->bonusSpriteColor[0]));
    EXPECT_TRUE(managers->Object().ActiveSelf()) << "the shipped remote shop sells the managers";
    engine::SceneObject* banner = managers->Object().Find("Ribbon");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->ActiveSelf());
    const Bonus* managersBonus = nullptr;
    ASSERT_TRUE(Bonuses::TryGet("Managers", managersBonus));
    Bonuses().Activate(*managersBonus);
    EXPECT_FALSE(banner->ActiveSelf()) << "the managers are at work";
    EXPECT_TRUE(managers->Object().ActiveSelf());
    ASSERT_TRUE(Tap("CloseButton"));
    frames.RunFor(0.5);
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    EXPECT_EQ(Errors(), "");
}

// The ad-free lot's tile, among the offers, opens its screen, which sells the lot at the store's price;
// once the clinic is free of ads (the lot's bonus active, as a purchase makes it) the screen hides and the
// tile's button gives way to its note.
TEST_F(ShopScreenTest, TheAdFreeTileOpensItsScreenWhichHidesOnceTheAdsAreGone) {
    StartShop();
    Open(StoreCategory::Offers);
    engine::SceneObject* tile = Shop()->Object().Find("Panel/Scroll/Content/Offers/Lot_no_ads");
    ASSERT_TRUE(tile);
    engine::SceneObject* more = tile->Find("More");
    engine::SceneObject* owned = tile->Find("Owned");
    ASSERT_TRUE(more && owned);
    EXPECT_TRUE(more->ActiveSelf());
    EXPECT_TRUE(owned->ActiveSelf()) << "under the button";
    screen.ui.Update(0);
    screen.driver.Tap(screen.driver.ScreenCenter(engine::UiElement::Of(*more)->Node()));
    frames.Frame();
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Shop(1)", "NoAds(2)"})) << Errors();
    auto* noAds = world.FindComponent<NoAdsModal>(false);
    ASSERT_TRUE(noAds);
    EXPECT_EQ(noAds->ProductId(), "com.qz.idle.brightwardlane.no_ads");
    ASSERT_TRUE(noAds->Lot());
    const auto* reward = dynamic_cast<const BonusRewardInfo*>(noAds->Lot()->RewardInfo());
    ASSERT_TRUE(reward && reward->GetBonusInfo());
    EXPECT_EQ(reward->GetBonusInfo()->Name(), "NoAds");

    Bonuses().Activate(*reward->GetBonusInfo());
    frames.RunFor(0.5);
    EXPECT_FALSE(world.FindComponent<NoAdsModal>(false)) << "free of ads: it hid";
    EXPECT_FALSE(more->ActiveSelf());
    EXPECT_TRUE(owned->ActiveSelf());
    EXPECT_EQ(Errors(), "");
}

// Each opening reports its category's page once and, two frames after it is shown, scrolls to the section
// of that category; a category without a section does not scroll.
TEST_F(ShopScreenTest, AnOpeningReportsItsPageAndScrollsToItsSectionTwoFramesLater) {
    struct Case {
        StoreCategory category;
        const char* event;
        bool scrolls;
    };
    const Case cases[] = {
        {StoreCategory::Offline, "Shop_Open Page=Managers", true},
        {StoreCategory::Financial, "Shop_Open Page=Managers", true},
        {StoreCategory::Crystals, "Shop_Open Page=Crystals", true},
        {StoreCategory::SkinChests, "Shop_Open Page=SkinChests", true},
        {StoreCategory::None, "Shop_Open Page=SpecialOffers", false},
    };
    StartShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        Open(c.category);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{c.event});
        EXPECT_FLOAT_EQ(Position(), 1) << "not yet scrolled";
        frames.RunFor(0.5);
        if (c.scrolls) {
            EXPECT_LT(PositionOf(c.category), 1);
            EXPECT_NEAR(Position(), PositionOf(c.category), 1e-4);
        } else {
            EXPECT_FLOAT_EQ(Position(), 1);
        }
        TakeEvents();  // the sections the scroll passed that became current
        Shop()->Object().GetComponent<IModal>()->Hide();
        frames.RunFor(0.5);
    }
    EXPECT_EQ(Errors(), "");
}

// A tab tap reports its page once, though the scroll passes other sections; scrolling by hand then reports
// each category that becomes current and has dividers, never the offline and financial sections.
TEST_F(ShopScreenTest, ATabTapReportsOnceAndScrollingByHandReportsEachNewCurrentCategory) {
    StartShop();
    Open(StoreCategory::Offers);
    frames.RunFor(0.5);
    TakeEvents();
    ASSERT_TRUE(Tap("TabSkinChests"));
    frames.RunFor(0.5);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Shop_Open Page=SkinChests"});
    EXPECT_NEAR(Position(), PositionOf(StoreCategory::SkinChests), 1e-4);
    EXPECT_EQ(Shop()->PreviousCategory(), StoreCategory::SkinChests);
    auto* offersDivider = Shop()->separatorCategories[0].separators[0].Get();
    auto* chestsDivider = Shop()->separatorCategories[4].separators[0].Get();
    EXPECT_TRUE(offersDivider->ActiveSelf());
    EXPECT_FALSE(chestsDivider->ActiveSelf());

    // Back to the top by hand: each category with dividers reports once as it becomes current, the
    // offline and financial sections of the managers' page nothing.
    for (int step = 1; step <= 100; ++step) {
        View().SetVerticalNormalizedPosition(static_cast<float>(step) / 100);
        frames.Frame();
    }
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"Shop_Open Page=Crystals", "Shop_Open Page=TimeTravel",
                                        "Shop_Open Page=Managers", "Shop_Open Page=SpecialOffers"}));
    EXPECT_FALSE(offersDivider->ActiveSelf());
    EXPECT_TRUE(chestsDivider->ActiveSelf());
    EXPECT_EQ(Errors(), "");
}

// A failed crystal payment of a watched trade button opens the shop at its crystals, scrolled there at
// once and again two frames later; a failure in another currency, or a success, opens nothing.
TEST_F(ShopScreenTest, AFailedCrystalPaymentOpensTheShopAtItsCrystals) {
    StartShop();
    auto payer = engine::Template::Parse(nlohmann::json::parse(R"({"name": "Payer", "components": [
            {"$type": "Engine.UI.UiCanvas"}, {"$type": "Engine.UI.UiCanvasGroup"},
            {"$type": "Game.UI.Modals.CanvasModal"}], "children": [
        {"name": "Pay", "components": [{"$type": "Engine.UI.UiElement", "SizeDelta": [200, 80]},
            {"$type": "Engine.UI.UiImage"}, {"$type": "Game.UI.ButtonPlus"},
            {"$type": "Game.UI.TradeButton", "money": {"$type": "Game.Core.Trade.MoneyHard", "amount": 10}},
            {"$type": "Game.UI.Shop.ShopModalOpenerOnTradeFail", "sourceName": "Payer"}]}]})"),
                                         "Payer.json", engine::TypeRegistry::Shared());
    ASSERT_TRUE(Modals().Show(ModalInfo(payer), {}));
    frames.Frame();
    auto* button = world.FindComponent<UiTradeButton>(false)->Get();
    auto* opener = world.FindComponent<ShopModalOpenerOnTradeFail>(false);
    ASSERT_TRUE(button && opener);

    MoneySoft soft(5);
    opener->ShowShop(&soft, false);
    MoneyHard hard(10);
    opener->ShowShop(&hard, true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Payer(1)"}));

    shown->Scope().GetContainer()->Resolve<TradeSlot>().GetMoney("Hard").SetValue(0);
    ASSERT_TRUE(Tap("Pay"));
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Payer(1)", "Shop(2)"})) << Errors();
    EXPECT_EQ(Shop()->CategoryToScroll(), StoreCategory::Crystals);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Shop_Open Page=Crystals"});
    frames.RunFor(0.5);
    EXPECT_NEAR(Position(), PositionOf(StoreCategory::Crystals), 1e-4);
    EXPECT_EQ(Errors(), "");
}

// While the shop is open, every simple reward with a title that passes the messenger opens one purchase
// screen, and the message still reaches its deliverer; a complex reward or a blank title opens none. A
// message that waits unclaimed opens one as the shop opens, and keeps waiting.
TEST_F(ShopScreenTest, RewardMessagesOpenAPurchaseScreenWithoutBeingTaken) {
    StartShop();
    rewards.Send(RewardMessage(Crystals(40)));
    ASSERT_EQ(rewards.PendingCount(), 1u);
    Open(StoreCategory::Offers);
    EXPECT_EQ(PurchaseScreens(), 1);
    EXPECT_EQ(rewards.PendingCount(), 1u) << "the shop takes nothing";
    ASSERT_TRUE(Tap("OkButton"));
    frames.RunFor(0.5);
    EXPECT_EQ(PurchaseScreens(), 0);

    int delivered = 0;
    rewards.Listen(MessageConsume<RewardMessage>([&](const RewardMessage&) { return ++delivered > 0; }));
    EXPECT_EQ(delivered, 1) << "the waiting message";
    rewards.Send(RewardMessage(Crystals(100)));
    rewards.Send(RewardMessage(Crystals(250)));
    frames.Frame();
    EXPECT_EQ(delivered, 3);
    ASSERT_EQ(PurchaseScreens(), 2);
    std::vector<std::string> texts;
    for (PurchaseModal* screen : world.FindComponents<PurchaseModal>(false)) {
        texts.push_back(screen->rewardLabel.Get()->Get()->GetText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{Crystals(100)->GetTitle(), Crystals(250)->GetTitle()}));

    ComplexRewardInfo::PartList parts{Crystals(5), Crystals(6)};
    rewards.Send(RewardMessage(std::make_shared<ComplexRewardInfo>(parts)));
    rewards.Send(RewardMessage(std::make_shared<MoneyRewardInfo>(nullptr)));  // no title
    frames.Frame();
    EXPECT_EQ(delivered, 5);
    EXPECT_EQ(PurchaseScreens(), 2);
    EXPECT_EQ(Errors(), "");
}

// A successful trade of a tile reports the purchase by its kind of price; a crystal price on a screen
// without a reward among its arguments, or a failed trade, reports nothing.
TEST_F(ShopScreenTest, ATilesTradeReportsThePurchaseByItsKindOfPrice) {
    StartShop();
    Open(StoreCategory::Crystals);
    TakeEvents();
    auto* analytics = world.FindComponent<TradeButtonFirebaseAnalytics>(false);
    ASSERT_TRUE(analytics);
    const auto reported = [&](const IMoney& price, bool success) {
        analytics->OnTraded(&price, success);
        return TakeEvents();
    };
    const MoneyReal pack("com.qz.idle.brightwardlane.crystals_small");
    const MoneyReal bonus("com.qz.idle.brightwardlane.starter_pack");
    const MoneyReal gone("com.qz.idle.brightwardlane.gone");
    EXPECT_EQ(reported(pack, true),
              std::vector<std::string>{"Store_Purchase ID=crystals_small PriceType=IAP Type=Crystals"});
    EXPECT_EQ(reported(bonus, true),
              std::vector<std::string>{"Store_Purchase ID=starter_pack PriceType=IAP Type=Managers"});
    EXPECT_EQ(reported(gone, true), std::vector<std::string>{"Store_Purchase ID=gone PriceType=IAP Type="});
    EXPECT_EQ(reported(MoneyAds(), true),
              std::vector<std::string>{"Store_Purchase ID=CrystalsRV PriceType=RV Type=Crystals"});
    EXPECT_EQ(reported(MoneyHard(20), true), std::vector<std::string>{}) << "no reward among the arguments";
    EXPECT_EQ(reported(pack, false), std::vector<std::string>{});
    analytics->SetInAppId("pack_override");
    EXPECT_EQ(reported(pack, true),
              std::vector<std::string>{"Store_Purchase ID=pack_override PriceType=IAP Type=Crystals"});
}

// A time travel's tile opens its screen only while its crystals can be paid. The screen lifts the HUD's
// crystals above itself (the HUD has no money counter to lift yet): closed unbought it lets them fall back at
// once; bought, it charges once, sends the reward (the open shop confirms it), reports the crystals spent
// and counts the purchase of its kind, and the counters stay lifted until the confirmation closes.
TEST_F(ShopScreenTest, ATimeTravelIsBoughtOnItsScreenAndItsLiftedCountersFallBackOnceDone) {
    StartShop();
    Open(StoreCategory::TimeTravel);
    std::vector<RewardUI*> tiles = world.FindComponents<RewardUI>(false);
    ASSERT_EQ(tiles.size(), 2u);
    RewardUI& tile = *tiles.front();
    const auto* travel = dynamic_cast<const TimeTravelRewardInfo*>(tile.rewardInfo.get());
    ASSERT_TRUE(travel);
    EXPECT_EQ(tile.rewardTitle.Get()->Get()->GetText(), travel->GetTitle());
    auto* targets = world.FindComponent<ParamsUITargetProvider>(false);
    ASSERT_TRUE(targets);
    const auto reward = [&] { return world.FindComponent<RewardModal>(false); };
    const auto lifted = [&] { return targets->IsShown("MoneyHard"); };

    Wallet().GetMoney("Hard").SetValue(10);
    tile.ShowRewardModalPopup();
    frames.Frame();
    EXPECT_FALSE(reward()) << "40 crystals cannot be paid";

    Wallet().GetMoney("Hard").SetValue(100);
    tile.ShowRewardModalPopup();
    frames.Frame();
    ASSERT_TRUE(reward()) << Errors();
    EXPECT_TRUE(lifted());
    reward()->closeButton.Get()->Get()->OnClick.Raise();
    frames.RunFor(0.5);
    EXPECT_FALSE(reward());
    EXPECT_FALSE(lifted());
    EXPECT_EQ(analytics.properties.count("m_timetravelmoney_count"), 0u) << "closed unbought";

    tile.ShowRewardModalPopup();
    frames.Frame();
    ASSERT_TRUE(reward());
    TakeEvents();
    ASSERT_TRUE(Tap("BuyButton"));
    frames.RunFor(0.5);
    EXPECT_FALSE(reward());
    EXPECT_EQ(Wallet().GetMoney("Hard").Value(), 60);
    ASSERT_EQ(rewards.PendingCount(), 1u) << "the reward waits for its deliverer";
    EXPECT_EQ(PurchaseScreens(), 1);
    EXPECT_TRUE(lifted()) << "kept for the reward's effects";
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"Crystals_Use Name=timetravelmoney_2 Crystals=?",
                                        "Store_Purchase ID=timetravelmoney_2 PriceType=Crystal Type=Time"}));
    EXPECT_EQ(analytics.properties["m_timetravelmoney_count"], 1);
    EXPECT_EQ(analytics.properties["m_timetravelmoney_spent"], 40);
    ASSERT_TRUE(Tap("OkButton"));
    frames.RunFor(0.5);
    EXPECT_FALSE(lifted());
    EXPECT_EQ(Errors(), "");
}

// A chest's tile opens its screen only while its crystals can be paid; bought there, it charges once,
// unlocks a locked skin, reports the chest and hands over to the new skin's screen. Should the last skins be
// unlocked elsewhere while the screen is open, a tap charges nothing, shows no skin and opens no shop, and
// the button is disabled in its disabled colours with a white price, as on a screen opened then.
TEST_F(ShopScreenTest, AChestIsBoughtOnItsScreenOnlyWhileASkinIsLeftToGive) {
    StartShop();
    Open(StoreCategory::SkinChests);
    frames.RunFor(0.5);  // the shop's own scroll to the chests ends
    std::vector<ChestLotUI*> tiles = world.FindComponents<ChestLotUI>(false);
    ASSERT_EQ(tiles.size(), 2u);
    ChestLotUI& tile = *tiles.front();
    ASSERT_TRUE(tile.Chest());
    const IMoney* tilePrice = tile.tradeButton.Get()->Get()->Money();
    ASSERT_TRUE(tilePrice);
    EXPECT_EQ(tilePrice->Amount(), tile.Chest()->Price()->Amount());
    const double price = tilePrice->Amount();
    const auto chestScreen = [&] { return world.FindComponent<ChestPopupModal>(false); };
    const auto skinScreen = [&] { return world.FindComponent<NewSkinPopupModal>(false); };
    auto& crystals = Wallet().GetMoney("Hard");

    crystals.SetValue(price - 1);
    tile.ShowChestPopup();
    frames.Frame();
    EXPECT_FALSE(chestScreen());

    crystals.SetValue(100);
    tile.ShowChestPopup();
    frames.Frame();
    ASSERT_TRUE(chestScreen()) << Errors();
    EXPECT_TRUE(chestScreen()->tradeButton.Get()->Get()->IsInteractable());
    const size_t locked = skins->GetLockedSkins().size();
    TakeEvents();
    ASSERT_TRUE(Tap("BuyButton"));
    frames.RunFor(0.5);
    EXPECT_FALSE(chestScreen());
    ASSERT_TRUE(skinScreen());
    ASSERT_TRUE(skinScreen()->Skin());
    EXPECT_TRUE(skins->IsUnlockedSkins(*skinScreen()->Skin()));
    EXPECT_EQ(skins->GetLockedSkins().size(), locked - 1);
    EXPECT_EQ(crystals.Value(), 100 - price);
    EXPECT_EQ(skinScreen()->skinNameText.Get()->Get()->GetText(), skinScreen()->Skin()->GetTitle());
    const std::string key = tile.Chest()->GetAnalyticKey();
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"Crystals_Use Name=" + key + " Crystals=?",
                                        "Store_Purchase ID=" + key + " PriceType=Crystal Type="}));
    ASSERT_TRUE(Tap("OkButton"));
    frames.RunFor(0.5);
    EXPECT_FALSE(skinScreen());

    tile.ShowChestPopup();
    frames.Frame();
    ASSERT_TRUE(chestScreen());
    for (const SkinInfo* skin : skins->GetLockedSkins()) ASSERT_TRUE(skins->TryUnlockSkin(*skin));
    const std::vector<std::string> open = Names();
    const double before = crystals.Value();
    ASSERT_TRUE(Tap("BuyButton"));
    frames.RunFor(0.5);
    EXPECT_EQ(crystals.Value(), before) << "nothing charged";
    EXPECT_FALSE(skinScreen());
    EXPECT_EQ(Names(), open) << "no shop opened over it, and it stays";
    const auto disabled = [&](ChestPopupModal& screen) {
        EXPECT_FALSE(screen.tradeButton.Get()->Get()->IsInteractable());
        EXPECT_EQ(screen.priceText.Get()->Get()->color, engine::Color::White());
    };
    disabled(*chestScreen());
    chestScreen()->closeButton.Get()->Get()->OnClick.Raise();
    frames.RunFor(0.5);
    EXPECT_FALSE(chestScreen());

    tile.ShowChestPopup();
    frames.Frame();
    ASSERT_TRUE(chestScreen());
    disabled(*chestScreen());
    EXPECT_EQ(Errors(), "");
}

// The video crystals' tile without a usable count removes itself as the shop opens.
class VideoTileWithoutCount : public ShopScreenTest, public testing::WithParamInterface<const char*> {};

TEST_P(VideoTileWithoutCount, IsRemoved) {
    std::vector<KeyInfo> keys;
    if (GetParam()) keys.emplace_back("crystals_rv", GetParam());
    remoteKeys = std::make_shared<RemoteBalanceKeysInfo>(std::move(keys));
    StartShop();
    Open(StoreCategory::Crystals);
    frames.Frame();
    EXPECT_FALSE(world.FindComponent<RVCrystalLotUI>(false));
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Counts, VideoTileWithoutCount, testing::Values(nullptr, "0", "five", "5x"));

// Each watched video earns the remote count of crystals; without an interval no cooldown starts, with one
// the tile shows the time left instead of its button until the cooldown ends, and a failed video or another
// price earns nothing.
TEST_F(ShopScreenTest, AWatchedVideoEarnsItsCrystalsAndStartsTheCooldownOfTheInterval) {
    StartShop("key\tEnglish\nshop_price\t{0}\nwill_available_via\tAgain in {0}\n");
    Open(StoreCategory::Crystals);
    auto* tile = world.FindComponent<RVCrystalLotUI>(false);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->CrystalCount(), 5);
    auto& crystals = Wallet().GetMoney("Hard");
    crystals.SetValue(0);
    const MoneyAds video;
    tile->Trade(&video, true);
    tile->Trade(&video, true);
    tile->Trade(&video, false);
    tile->Trade(MoneyHard(3).Clone().get(), true);
    EXPECT_EQ(crystals.Value(), 10);
    engine::TimeSpan left;
    EXPECT_FALSE(time.TryGetTimer(RVCrystalLotUI::TimerId, left)) << "no interval, no cooldown";
    EXPECT_TRUE(tile->tradeButton.Get()->Object().ActiveSelf());
    EXPECT_FALSE(tile->timerBlock.Get()->ActiveSelf());
}

TEST_F(ShopScreenTest, TheVideoCooldownShowsItsTimeLeftInsteadOfTheButton) {
    remoteKeys = std::make_shared<RemoteBalanceKeysInfo>(
        std::vector<KeyInfo>{KeyInfo("crystals_rv", "7"), KeyInfo("crystals_rv_min_interval", "3700")});
    StartShop("key\tEnglish\nshop_price\t{0}\nwill_available_via\tAgain in {0}\n");
    Open(StoreCategory::Crystals);
    auto* tile = world.FindComponent<RVCrystalLotUI>(false);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->crystalCountText.Get()->Get()->GetText(), "+7");
    Wallet().GetMoney("Hard").SetValue(0);
    const MoneyAds video;
    tile->Trade(&video, true);
    frames.RunFor(1.5);
    EXPECT_EQ(Wallet().GetMoney("Hard").Value(), 7);
    engine::TimeSpan left;
    ASSERT_TRUE(time.TryGetTimer(RVCrystalLotUI::TimerId, left));
    EXPECT_FALSE(tile->tradeButton.Get()->Object().ActiveSelf());
    EXPECT_TRUE(tile->timerBlock.Get()->ActiveSelf());
    ASSERT_TRUE(tile->timerText.Get()->Get());
    const std::string shown = tile->timerText.Get()->Get()->GetText();
    EXPECT_EQ(shown.rfind("Again in 01:01:", 0), 0u) << shown;

    tile->UpdateTimer(engine::TimeSpan());
    EXPECT_TRUE(tile->tradeButton.Get()->Object().ActiveSelf());
    EXPECT_FALSE(tile->timerBlock.Get()->ActiveSelf());
    EXPECT_EQ(tile->timerText.Get()->Get()->GetText(), "Again in 00:00:00");
    EXPECT_EQ(Errors(), "");
}

// The sections' notes that nothing is on sale follow the remote shop configuration: the managers' only while
// no manager bonus is active, another group's only while its extra groups are off too (a missing key whose
// `isDefaultEnabled` is set counts as off). A manager lot switched off remotely is hidden until bought; a
// promotion banner hides once all its bonuses are owned.
TEST_F(ShopScreenTest, TheRemoteShopSwitchesTheNotesAndTheManagerLots) {
    remoteShop->FetchData("shop", R"({"IapGroups": [
        {"groupId": "Managers", "iaps": [{"key": "starter", "status": false}, {"key": "other", "status": false}]},
        {"groupId": "Offers", "iaps": [{"key": "starter", "status": true}]},
        {"groupId": "Bank", "iaps": []}, {"groupId": "Crystals", "iaps": [{"key": "crystals_small", "status": false}]},
        {"groupId": "TimeTravels", "iaps": [{"key": "TimeTravel8h", "status": false}]}],
        "IapPrices": [{"key": "TimeTravel2h", "crystalsPrice": "25"}, {"key": "TimeTravel8h", "crystalsPrice": "1"}]})");
    StartShop();
    auto page = engine::Template::Parse(nlohmann::json::parse(R"({"name": "Page", "components": [
            {"$type": "Engine.UI.UiCanvas"}, {"$type": "Engine.UI.UiCanvasGroup"},
            {"$type": "Game.UI.Modals.CanvasModal"}], "children": [
        {"name": "Managers", "components": [{"$type": "Game.UI.Shop.NoLotsAvailableVisibility", "groupId": "Managers",
            "showObjects": ["Page/Managers/Note"], "hideObjects": ["Page/Managers/Lots"]}],
         "children": [{"name": "Note", "active": false}, {"name": "Lots"}]},
        {"name": "Offers", "components": [{"$type": "Game.UI.Shop.NoLotsAvailableVisibility", "groupId": "Offers",
            "showObjects": ["Page/Offers/Note"]}], "children": [{"name": "Note"}]},
        {"name": "BankDefault", "components": [{"$type": "Game.UI.Shop.NoLotsAvailableVisibility", "groupId": "Bank",
            "showObjects": ["Page/BankDefault/Note"],
            "additionLotGroupInfos": [{"key": "bank_lots", "disableValue": 0, "isDefaultEnabled": true}]}],
         "children": [{"name": "Note", "active": false}]},
        {"name": "BankOn", "components": [{"$type": "Game.UI.Shop.NoLotsAvailableVisibility", "groupId": "Bank",
            "showObjects": ["Page/BankOn/Note"],
            "additionLotGroupInfos": [{"key": "bank_lots", "disableValue": 0, "isDefaultEnabled": false}]}],
         "children": [{"name": "Note"}]},
        {"name": "PromoManagers", "components": [{"$type": "Game.UI.Shop.BonusPromo", "bonusCategories": ["Managers"]}]},
        {"name": "PromoOffers", "components": [{"$type": "Game.UI.Shop.BonusPromo",
            "bonusCategories": ["NoAds", "Managers"]}]},
        {"name": "PromoNone", "components": [{"$type": "Game.UI.Shop.BonusPromo", "bonusCategories": []}]},
        {"name": "Starter", "components": [{"$type": "Engine.UI.UiElement"},
            {"$type": "Game.UI.Shop.CrystalLotUI", "tradeButton": "Page/Starter/Buy:Game.UI.TradeButton"},
            {"$type": "Game.UI.Shop.ManagerCustomizer", "lotId": "starter"}], "children": [
            {"name": "Buy", "components": [{"$type": "Engine.UI.UiElement"}, {"$type": "Engine.UI.UiImage"},
                {"$type": "Game.UI.ButtonPlus"}, {"$type": "Game.UI.TradeButton", "action": 2, "money":
                {"$type": "Game.Monetisation.MoneyReal", "id": "com.qz.idle.brightwardlane.starter_pack"}}]}]}]})"),
                                        "Page.json", engine::TypeRegistry::Shared());
    ASSERT_TRUE(Modals().Show(ModalInfo(page), {}));
    frames.Frame();
    engine::SceneObject* root = nullptr;
    for (CanvasModal* modal : Modals().TypedStack()) {
        if (modal->Object().Name().starts_with("Page")) root = &modal->Object();
    }
    ASSERT_TRUE(root);
    const auto active = [&](const char* path) {
        engine::SceneObject* found = root->Find(std::string_view(path).substr(5));
        return found && found->ActiveSelf();
    };
    EXPECT_TRUE(active("Page/Managers/Note"));
    EXPECT_FALSE(active("Page/Managers/Lots"));
    EXPECT_FALSE(active("Page/Offers/Note")) << "an offer is on";
    EXPECT_TRUE(active("Page/BankDefault/Note")) << "the missing key counts as off";
    EXPECT_FALSE(active("Page/BankOn/Note"));
    EXPECT_FALSE(active("Page/Starter")) << "switched off and not bought";
    EXPECT_TRUE(active("Page/PromoNone")) << "no bonus is active yet";

    const Bonus* managers = nullptr;
    ASSERT_TRUE(Bonuses::TryGet("Managers", managers));
    Bonuses().Activate(*managers);
    EXPECT_FALSE(active("Page/Managers/Note"));
    EXPECT_TRUE(active("Page/Managers/Lots"));
    EXPECT_FALSE(active("Page/Starter")) << "another bonus than the lot's";
    EXPECT_FALSE(active("Page/PromoManagers"));
    EXPECT_TRUE(active("Page/PromoOffers")) << "one of its bonuses is still to buy";
    EXPECT_FALSE(active("Page/PromoNone"));
    const Bonus* doubleIncome = nullptr;
    ASSERT_TRUE(Bonuses::TryGet("DoubleIncome", doubleIncome));
    Bonuses().Activate(*doubleIncome);
    EXPECT_TRUE(active("Page/Starter")) << "bought: kept though switched off";

    // The shop's own tiles: a crystal pack and a time travel switched off, the other time travel repriced.
    Open(StoreCategory::TimeTravel);
    std::vector<std::string> shownTiles;
    for (LotUI* lot : world.FindComponents<LotUI>(false)) shownTiles.push_back(lot->ProductId());
    EXPECT_EQ(std::count(shownTiles.begin(), shownTiles.end(), "com.qz.idle.brightwardlane.crystals_small"),
              0);
    EXPECT_EQ(std::count(shownTiles.begin(), shownTiles.end(), "com.qz.idle.brightwardlane.crystals_large"),
              1);
    std::vector<RewardUI*> travels = world.FindComponents<RewardUI>(false);
    ASSERT_EQ(travels.size(), 1u);
    EXPECT_EQ(travels[0]->Object().Name(), "TimeTravel2h");
    EXPECT_EQ(travels[0]->tradeButton.Get()->Get()->Money()->Amount(), 25);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
