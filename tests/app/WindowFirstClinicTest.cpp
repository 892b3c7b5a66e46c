#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "support/GameProcess.h"
#include "support/ReferenceImage.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The share of the pixels of a rectangle whose red, green and blue are all above 200 (the balance's text).
double WhiteShare(SDL_Surface* image, SDL_Rect rect) {
    int white = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            const uint8_t* pixel = row + x * 4;
            if (pixel[0] > 200 && pixel[1] > 200 && pixel[2] > 200) ++white;
        }
    }
    return static_cast<double>(white) / (rect.w * rect.h);
}

// The first clinic a game minute after the start: its units at work in it and the money indicator at the
// top right with the player's balance, as the same headless run draws it every time.
TEST(WindowFirstClinic, AfterAGameMinuteTheClinicShowsItsUnitsAndTheBalance) {
    bw::test::TempFolder folder;
    const fs::path actual = fs::path(BW_BINARY_DIR) / "town_clinic_minute_actual.png";
    const fs::path reference = fs::path(BW_TEST_FIXTURES_DIR) / "ui" / "town_clinic_minute_reference.png";
    const auto [status, log] =
        bw::test::RunGame(BW_GAME_EXECUTABLE, {"--headless", "--frames", "3600", "--screenshot",
                                               actual.string(), "--data-dir", folder.Path().string()});
    ASSERT_EQ(status, 0) << log;
    ASSERT_NE(log.find("ran 3600 frames, 60.00 s of game time"), std::string::npos) << log;

    SDL_Surface* loaded = IMG_Load(actual.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The indicator's box: 180 x 56 at 16 from the top right corner; its digits are white.
    const SDL_Rect box{image->w - 16 - 180, 16, 180, 56};
    EXPECT_GT(WhiteShare(image, box), 0.02) << "the balance is shown";
    SDL_FreeSurface(image);

    if (bw::test::UpdateReferenceImage(actual, reference)) GTEST_SKIP() << "wrote " << reference;
    bw::test::ExpectSameImage(actual, reference);
}

}  // namespace
