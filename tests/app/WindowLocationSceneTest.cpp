#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "support/GameProcess.h"
#include "support/ReferenceImage.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The game drawn as a player first sees it: once start-up is through and the loading has passed, the
// first clinic's scene fills the screen, its floors and the furniture of the built modules.
TEST(WindowLocationScene, TheFirstClinicIsDrawnOnceLoaded) {
    bw::test::TempFolder folder;
    const fs::path actual = fs::path(BW_BINARY_DIR) / "town_clinic_actual.png";
    const fs::path reference = fs::path(BW_TEST_FIXTURES_DIR) / "ui" / "town_clinic_reference.png";
    const auto [status, log] =
        bw::test::RunGame(BW_GAME_EXECUTABLE, {"--headless", "--frames", "900", "--screenshot",
                                               actual.string(), "--data-dir", folder.Path().string()});
    ASSERT_EQ(status, 0) << log;
    ASSERT_NE(log.find("The location scope is built"), std::string::npos) << log;
    ASSERT_TRUE(fs::exists(actual)) << log;
    if (bw::test::UpdateReferenceImage(actual, reference)) GTEST_SKIP() << "wrote " << reference;
    bw::test::ExpectSameImage(actual, reference);
}

}  // namespace
