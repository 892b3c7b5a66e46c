// The automatic offers of a headless player's clinic: left idle on the HUD, the first applicable offer opens
// and reports its showing to Firebase.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "support/FileContent.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(HeadlessOffers, AnIdleHudShowsAnOfferThatReportsItsShowing) {
    bw::test::TempFolder folder;
    fs::create_directories(folder / "korvenit");
    std::ofstream(folder / "korvenit" / "gconsent.json")
        << R"({"gdpr":true,"personalized":true,"asked":true})";
    const auto run = bw::test::RunGame(
        BW_GAME_EXECUTABLE, {"--headless", "--game-seconds", "1800", "--data-dir", folder.Path().string()});
    ASSERT_EQ(run.status, 0) << run.log;
    std::istringstream firebase(bw::test::ReadContent(folder / "analytics" / "firebase.jsonl"));
    bool shown = false;
    for (std::string line; std::getline(firebase, line);)
        shown = shown ||
                (line.find("Pop_Up_Offer") != std::string::npos && line.find("Shown") != std::string::npos);
    EXPECT_TRUE(shown) << bw::test::ReadContent(folder / "analytics" / "firebase.jsonl");
}

}  // namespace
