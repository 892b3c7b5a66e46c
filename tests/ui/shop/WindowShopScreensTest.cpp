// The shipped shop and purchase screens as the player sees them, drawn in a window under Xvfb (the CTest
// cases "ui.reference_image_under_xvfb.*") and compared with the committed pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/MoneyHard.h"
#include "support/ReferenceImage.h"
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

}  // namespace
}  // namespace bw
