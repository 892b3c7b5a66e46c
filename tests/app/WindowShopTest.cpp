#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ShopProbePath.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

// The digits of the crystals a step line of the probe prints.
long Crystals(const std::string& log, const std::string& step) {
    const auto line = log.find("shop-probe: step " + step + ":");
    if (line == std::string::npos) return -1;
    const auto at = log.find("crystals ", line);
    std::string digits;
    for (size_t i = at + 9; i < log.size() && log[i] != '\n'; ++i) {
        if (log[i] >= '0' && log[i] <= '9') digits += log[i];
    }
    return digits.empty() ? -1 : std::stol(digits);
}

// The game in a window: the HUD's shop button opens the shop, its crystals' tab scrolls to the packs, the
// smallest pack's price opens the store's sheet, and paying there delivers the pack's crystals once and
// shows the purchase confirmation.
TEST(WindowShop, TheHudsShopSellsACrystalPackThroughTheStoresSheet) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (xvfb-run)";
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bw::test::TempFolder folder;
    const auto [status, log] = bw::test::RunGame(BW_SHOP_PROBE_EXECUTABLE,
                                                 {"--frames", "6000", "--data-dir", folder.Path().string()});
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find("shop-probe: step 0: HUD(0),"), std::string::npos) << log;
    EXPECT_NE(log.find("shop-probe: step 1: HUD(0) Shop(1),"), std::string::npos) << log;
    EXPECT_NE(log.find("shop-probe: step 4: HUD(0) Shop(1) Purchase(2),"), std::string::npos) << log;
    EXPECT_EQ(log.find("shop-probe: no "), std::string::npos) << log;
    const long before = Crystals(log, "0");
    ASSERT_GE(before, 0) << log;
    EXPECT_EQ(Crystals(log, "4"), before + 100) << log;
}

}  // namespace
