// The shipped shop and its purchase, reward, chest and new skin screens as the player sees them, drawn in a
// window under Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed
// pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/TradeSlot.h"
#include "engine/core/Random.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "support/ReferenceImage.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/shop/ChestLotUI.h"
#include "ui/shop/LotOfferModal.h"
#include "ui/shop/RewardModal.h"
#include "ui/shop/RewardUI.h"
#include "ui/shop/ShopFixture.h"
#include "ui/shop/ShopModalOpener.h"

namespace bw {
namespace {

class WindowShopScreens : public test::ShopFixture {
protected:
    WindowShopScreens() : ShopFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowShopScreens, TheShopAndThePurchaseScreenMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    StartShop();
    ASSERT_TRUE(Tap("Shop"));
    frames.RunFor(0.5);
    bool wrote = !Matches("shop_screen");
    ASSERT_TRUE(Tap("TabCrystals"));
    frames.RunFor(0.5);
    wrote |= !Matches("shop_screen_crystals");
    rewards.Send(RewardMessage(std::make_shared<MoneyRewardInfo>(std::make_unique<MoneyHard>(100))));
    frames.RunFor(0.5);
    wrote |= !Matches("purchase_screen");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

// With the shipped texts: a time travel's screen, a chest's screen, the skin a bought chest unlocked, and the
// ad-free lot's tile and screen.
TEST_F(WindowShopScreens, TheRewardChestAndNewSkinScreensMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
    std::stringstream general;
    general << file.rdbuf();
    StartShop(general.str());
    shown->Scope().GetContainer()->Resolve<TradeSlot>().GetMoney("Hard").SetValue(500);
    ASSERT_TRUE(Tap("Shop"));
    frames.RunFor(0.5);
    // The offers with the ad-free tile, and the screen its button opens.
    bool wrote = !Matches("shop_screen_offers");
    engine::SceneObject* more = Shop()->Object().Find("Panel/Scroll/Content/Offers/Lot_no_ads/More");
    ASSERT_TRUE(more);
    screen.ui.Update(0);
    screen.driver.Tap(screen.driver.ScreenCenter(engine::UiElement::Of(*more)->Node()));
    frames.RunFor(0.5);
    auto* noAds = world.FindComponent<NoAdsModal>(false);
    ASSERT_TRUE(noAds) << Errors();
    wrote |= !Matches("no_ads_screen");
    noAds->closeButton.Get()->Get()->OnClick.Raise();
    frames.RunFor(0.5);

    ASSERT_TRUE(Tap("TabTimeTravel"));
    frames.RunFor(0.5);
    wrote |= !Matches("shop_screen_time_travel");
    world.FindComponent<RewardUI>(false)->ShowRewardModalPopup();
    frames.RunFor(0.5);
    wrote |= !Matches("reward_screen");
    world.FindComponent<RewardModal>(false)->closeButton.Get()->Get()->OnClick.Raise();
    frames.RunFor(0.5);

    ASSERT_TRUE(Tap("TabSkinChests"));
    frames.RunFor(0.5);
    wrote |= !Matches("shop_screen_chests");
    world.FindComponent<ChestLotUI>(false)->ShowChestPopup();
    frames.RunFor(0.5);
    wrote |= !Matches("chest_screen");
    engine::Random::Seed(7);
    ASSERT_TRUE(Tap("BuyButton"));
    frames.RunFor(0.5);
    wrote |= !Matches("new_skin_screen");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
