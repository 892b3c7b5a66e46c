/*
 * Takes a screenshot of a renderer and holds it against a stored picture, or stores the screenshot
 * as the new picture. MatchesReference drives the rest: it captures the frame, lets
 * UpdateReferenceImage decide whether to overwrite, and otherwise has ExpectSameImage compare the
 * pixels. Differences are reported as test failures, not through return values.
 */
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>

#include "TestPaths.h"

namespace bw::test {

bool UpdateReferenceImage(const std::filesystem::path& actual, const std::filesystem::path& reference) {
    // Only the variable's presence counts, so setting it to 0 or to nothing also overwrites the
    // reference.
    if (!std::getenv("BW_UPDATE_REFERENCE") && std::filesystem::exists(reference)) return false;
    std::filesystem::copy_file(actual, reference, std::filesystem::copy_options::overwrite_existing);
    return true;
}

void ExpectSameImage(const std::filesystem::path& actualFile, const std::filesystem::path& expectedFile) {
    SDL_Surface* a = IMG_Load(actualFile.string().c_str());
    SDL_Surface* e = IMG_Load(expectedFile.string().c_str());
    ASSERT_TRUE(a && e) << IMG_GetError();
    // One common format gives four bytes a pixel in both pictures, however each file stores its
    // colours.
    SDL_Surface* actual = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(e, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(a);
    SDL_FreeSurface(e);
    ASSERT_EQ(actual->w, expected->w);
    ASSERT_EQ(actual->h, expected->h);
    constexpr int Tolerance = 12;
    int outliers = 0;
    for (int y = 0; y < actual->h; ++y) {
        // Rows are stepped by pitch, not by width times four, as a surface may pad its rows.
        const auto* ra = static_cast<const uint8_t*>(actual->pixels) + y * actual->pitch;
        const auto* re = static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch;
        for (int x = 0; x < actual->w * 4; ++x) {
            if (std::abs(ra[x] - re[x]) > Tolerance) {
                ++outliers;
                // Jumps to the pixel's last channel, so that a pixel counts once however many
                // channels differ: at x = 5 it adds 2, and the loop goes on at 8, the next pixel.
                x += 3 - x % 4;
            }
        }
    }
    SDL_FreeSurface(actual);
    SDL_FreeSurface(expected);
    EXPECT_LE(outliers, 40) << "pixels differ from " << expectedFile << ", see " << actualFile;
}

// True means that a comparison took place, not that it passed.
bool MatchesReference(engine::SdlRenderer& renderer, const std::string& name) {
    const auto reference = std::filesystem::path(BW_TEST_FIXTURES_DIR) / "ui" / (name + "_reference.png");
    const auto actual = std::filesystem::path(BW_BINARY_DIR) / (name + "_actual.png");
    EXPECT_TRUE(renderer.CaptureFrame(actual));
    renderer.Present();
    if (UpdateReferenceImage(actual, reference)) return false;
    ExpectSameImage(actual, reference);
    return true;
}

std::unique_ptr<engine::SdlRenderer> ReferenceWindow(glm::ivec2 size) {
    engine::SdlRendererOptions options;
    options.windowSize = size;
    options.software = true;
    options.highDpi = false;
    options.resizable = false;
    return engine::SdlRenderer::CreateWindowed(options);
}

}  // namespace bw::test
