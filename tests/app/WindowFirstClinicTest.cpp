#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "support/GameProcess.h"
#include "support/ReferenceImage.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

namespace {

namespace fs = std::filesystem;

// Frames of the headless run, which plays the same every time: the frame after the first location is
// shown, a patient walking from the vehicle to the registration (and where it walks in the picture), and
// one lying in its ward's bed.
constexpr int FirstClinicFrame = 198;
constexpr int WalkFrame = 1200;
constexpr SDL_Rect WalkArea{0, 600, 180, 130};
constexpr int BedFrame = 2400;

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

// The game headless for `frames` frames on a fresh data folder, its last frame saved as `name`_actual.png;
// the picture, or nothing (with the test failed) when the game did not run or save it.
struct Shot {
    fs::path file;
    std::string log;
};
Shot TakeShot(const std::string& name, int frames, const std::vector<std::string>& extra = {},
              const bw::test::TempFolder& folder = bw::test::TempFolder()) {
    const fs::path actual = fs::path(BW_BINARY_DIR) / (name + "_actual.png");
    std::vector<std::string> args = {"--headless",    "--frames",   std::to_string(frames), "--screenshot",
                                     actual.string(), "--data-dir", folder.Path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto [status, log] = bw::test::RunGame(BW_GAME_EXECUTABLE, args);
    EXPECT_EQ(status, 0) << log;
    return {actual, std::move(log)};
}

SDL_Surface* LoadRgba(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return image;
}

// How many pixels of a rectangle differ between two pictures of the same size.
int ChangedPixels(SDL_Surface* a, SDL_Surface* b, SDL_Rect rect) {
    int changed = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const auto* rowA = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]) > 24) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed;
}

void ExpectReference(const fs::path& actual, const std::string& name) {
    const fs::path reference = fs::path(BW_TEST_FIXTURES_DIR) / "ui" / (name + "_reference.png");
    if (bw::test::UpdateReferenceImage(actual, reference)) GTEST_SKIP() << "wrote " << reference;
    bw::test::ExpectSameImage(actual, reference);
}

// The indicator's box: 136 x 48, 8 from the right and 16 from the top; its digits are white.
SDL_Rect CrystalsBox(const SDL_Surface* image) {
    return {image->w - 8 - 136, 16, 136, 48};
}

// The clinic as a new player first sees it, the frame after the loading screen has gone: the crystals with
// their icon in the top right corner that the rooms leave free, their balance readable.
TEST(WindowFirstClinic, AtTheStartTheCrystalsShowTheirIconAndBalanceClearOfTheRooms) {
    const Shot shot = TakeShot("town_clinic_start", FirstClinicFrame + 2);
    ASSERT_NE(shot.log.find("The first location is shown"), std::string::npos)
        << "the loading screen is still up: " << shot.log;
    SDL_Surface* image = LoadRgba(shot.file);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_GT(WhiteShare(image, CrystalsBox(image)), 0.02) << "the balance is shown";
    SDL_FreeSurface(image);
    ExpectReference(shot.file, "town_clinic_start");
}

// A patient walking in from the street: two frames apart its picture has moved on in its walk cycle, the
// body bobbing and swaying, not sliding as one still picture.
TEST(WindowFirstClinic, AWalkingPatientsPictureChangesFromFrameToFrame) {
    const Shot first = TakeShot("town_clinic_walk_a", WalkFrame);
    const Shot second = TakeShot("town_clinic_walk_b", WalkFrame + 2);
    SDL_Surface* a = LoadRgba(first.file);
    SDL_Surface* b = LoadRgba(second.file);
    ASSERT_TRUE(a && b) << IMG_GetError();
    EXPECT_GT(ChangedPixels(a, b, WalkArea), 40) << "the walking body's picture changed";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    ExpectReference(first.file, "town_clinic_walk_a");
    ExpectReference(second.file, "town_clinic_walk_b");
}

// A patient resting in its ward lies in the bed behind its place, on the mattress, not beside it.
TEST(WindowFirstClinic, APatientRestingInItsWardLiesInItsBed) {
    const Shot shot = TakeShot("town_clinic_bed", BedFrame);
    ASSERT_NE(shot.log.find("start use Room"), std::string::npos) << shot.log;
    ExpectReference(shot.file, "town_clinic_bed");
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

    SDL_Surface* image = LoadRgba(actual);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_GT(WhiteShare(image, CrystalsBox(image)), 0.02) << "the balance is shown";
    SDL_FreeSurface(image);

    if (bw::test::UpdateReferenceImage(actual, reference)) GTEST_SKIP() << "wrote " << reference;
    bw::test::ExpectSameImage(actual, reference);
}

// A room behind a remote key: the services' configuration at "0" leaves the visiting room out of the
// clinic a player who allowed personalised data sees, where "1" shows its unbuilt cell, and changes nothing
// else on the screen.
TEST(WindowFirstClinic, ARoomWhoseRemoteKeyIsZeroIsLeftOutOfTheClinic) {
    constexpr SDL_Rect VisitingRoom{305, 137, 138, 106};
    constexpr SDL_Rect Registration{6, 600, 138, 106};
    bw::test::TestServices services;
    ASSERT_TRUE(services.IsRunning());
    std::stringstream config;
    config << std::ifstream(fs::path(BW_CONTENT_DIR) / "services" / "remote-config.json").rdbuf();
    std::string zero = config.str();
    const std::string key = R"("module_visiting_room_2": "1")";
    const size_t at = zero.find(key);
    ASSERT_NE(at, std::string::npos) << "the shipped configuration shows the room";
    zero.replace(at, key.size(), R"("module_visiting_room_2": "0")");

    const auto shot = [&services](const std::string& name, const std::string* configuration) {
        bw::test::TempFolder folder;
        // Consent to personalised data, so the game fetches the remote configuration.
        fs::create_directories(folder / "korvenit");
        std::ofstream(folder / "korvenit" / "gconsent.json")
            << R"({"gdpr":true,"personalized":true,"asked":true})";
        services.Reset();
        if (configuration) services.SwitchReply("/remote-config", {{"body", *configuration}});
        return TakeShot(name, FirstClinicFrame + 2, {"--services-url", services.Url("")}, folder);
    };
    const Shot hidden = shot("town_clinic_remote_key_0", &zero);
    EXPECT_NE(hidden.log.find("Update key module_visiting_room_2 old value 1 new value 0"), std::string::npos)
        << hidden.log;
    const Shot shown = shot("town_clinic_remote_key_1", nullptr);
    SDL_Surface* a = LoadRgba(hidden.file);
    SDL_Surface* b = LoadRgba(shown.file);
    ASSERT_TRUE(a && b) << IMG_GetError();
    EXPECT_GT(ChangedPixels(a, b, VisitingRoom), VisitingRoom.w * VisitingRoom.h / 2) << "the room is gone";
    EXPECT_EQ(ChangedPixels(a, b, Registration), 0) << "the rest of the clinic is the same";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

}  // namespace
