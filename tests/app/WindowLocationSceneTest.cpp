#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "TestPaths.h"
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
    const std::string command = std::string(BW_GAME_EXECUTABLE) + " --headless --frames 900 --screenshot '" +
                                actual.string() + "' --data-dir '" + folder.Path().string() + "' 2>&1";
    std::string log;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) log.append(buffer.data(), n);
    ASSERT_EQ(pclose(pipe), 0) << log;
    ASSERT_NE(log.find("The location scope is built"), std::string::npos) << log;
    ASSERT_TRUE(fs::exists(actual)) << log;
    if (bw::test::UpdateReferenceImage(actual, reference)) GTEST_SKIP() << "wrote " << reference;
    bw::test::ExpectSameImage(actual, reference);
}

}  // namespace
