#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ModalsProbePath.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

// The game in a window opens the first clinic on its HUD; the back key there opens the quit question, and
// its button ends the game at once.
TEST(WindowModals, TheBackKeyOnTheHudAsksToQuitAndTheButtonQuits) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (xvfb-run)";
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bw::test::TempFolder folder;
    const auto [status, log] = bw::test::RunGame(BW_MODALS_PROBE_EXECUTABLE,
                                                 {"--frames", "6000", "--data-dir", folder.Path().string()});
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find("modals-probe: shown HUD(0)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("modals-probe: after the back key HUD(0) Quit(1)\n"), std::string::npos) << log;
    const auto ended = log.find("modals-probe: ended ");
    ASSERT_NE(ended, std::string::npos) << log;
    EXPECT_LT(std::stoi(log.substr(ended + 20)), 10) << "the click quits within a few frames";
    EXPECT_NE(log.find("The player quits the game"), std::string::npos) << log;
}

}  // namespace
