/*
 * Draws small scenes with an offscreen SDL renderer, captures them to PNG files, reads those back
 * and checks single pixels or counts lit ones. Text is judged by counts because exact glyph shapes
 * would be brittle to compare. The renderer without pixels is checked for the sizes it reports for
 * textures, texts and SVG headers, partly against the SDL one. Parsing of hex colours is tested
 * here as well.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "TestPaths.h"
#include "engine/log/ScopedCapture.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SvgSize.h"
#include "support/TempFolder.h"

using namespace bw::engine;

namespace {

const std::filesystem::path Sprites = std::filesystem::path(BW_TEST_FIXTURES_DIR) / "ui" / "sprites";

struct Pixel {
    uint8_t r, g, b, a;
};

Pixel PixelAt(SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which may be more than width * 4, so y steps by pitch. The x * 4
    // holds just for four-byte pixels, so callers convert their surface to RGBA32 first.
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

}  // namespace

TEST(SdlRenderer, OffscreenFrameDrawsShapesSpritesMeshesAndTextIntoThePng) {
    auto renderer = SdlRenderer::CreateOffscreen({64, 48});
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputSize(), glm::ivec2(64, 48));
    auto texture = renderer->LoadTexture(Sprites / "panel.png");
    ASSERT_TRUE(texture);
    const Sprite panel{"panel", texture, {0, 0, 8, 8}};

    renderer->BeginFrame(Color::Black());
    renderer->FillRect({0, 0, 16, 16}, Color{1, 0, 0, 1});
    renderer->DrawSprite(panel, {16, 0, 16, 16}, Color{0, 1, 0, 1});
    const Vertex triangle[] = {
        {{32, 0}, Color{0, 0, 1, 1}}, {{64, 0}, Color{0, 0, 1, 1}}, {{32, 32}, Color{0, 0, 1, 1}}};
    const int indices[] = {0, 1, 2};
    // With no texture the mesh shows its vertex colours alone, here blue at all three corners.
    renderer->DrawGeometry(nullptr, triangle, indices);
    renderer->DrawText("Жж", FontFace{20, true}, {0, 20}, Color::White());
    // Rectangle, sprite, mesh and text count one each; the two glyphs do not count separately.
    EXPECT_EQ(renderer->DrawCount(), 4);

    const auto file = std::filesystem::path(BW_BINARY_DIR) / "renderer_offscreen.png";
    // The capture comes before Present because SDL treats the back buffer as invalid once it has
    // been presented.
    ASSERT_TRUE(renderer->CaptureFrame(file));
    renderer->Present();

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_TRUE(shot);
    // The conversion makes a new surface, so the loaded one can be freed at once and the copy is
    // freed at the end of the test.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    const Pixel red = PixelAt(rgba, 8, 8);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    // The sprite's white inside tinted green, its grey border darker.
    EXPECT_EQ(PixelAt(rgba, 24, 8).g, 255);
    EXPECT_EQ(PixelAt(rgba, 24, 8).r, 0);
    // The slanted edge runs from (64, 0) to (32, 32), so a point is inside while (x - 32) + y <
    // 32: here 8 + 4 = 12, and for (60, 30) below 28 + 30 = 58.
    EXPECT_EQ(PixelAt(rgba, 40, 4).b, 255);
    EXPECT_EQ(PixelAt(rgba, 60, 30).b, 0);  // outside the triangle
    int lit = 0;
    // The scan starts at y 20, below the red square that ends at y 16, and stops short of the
    // triangle at x 32, so only the text can add bright red pixels.
    for (int y = 20; y < 44; ++y) {
        for (int x = 0; x < 30; ++x) lit += PixelAt(rgba, x, y).r > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 40);  // the Cyrillic glyphs were drawn
    SDL_FreeSurface(rgba);
}

// A turned UI element draws through a map of the output: a quarter turn about the centre stands a lying
// bar, sprite and line of text up, and lifting the map draws straight again.
TEST(SdlRenderer, TurnedDrawsLandWhereTheirCornersAreMapped) {
    auto renderer = SdlRenderer::CreateOffscreen({64, 64});
    ASSERT_TRUE(renderer);
    auto texture = renderer->LoadTexture(Sprites / "panel.png");
    ASSERT_TRUE(texture);
    const Sprite panel{"panel", texture, {0, 0, 8, 8}};
    renderer->BeginFrame(Color::Black());
    renderer->SetTransform(Affine2::TurnAbout({32, 32}, 90, {1, 1}));
    // The bar covers x 4 to 28 and y 28 to 36; turned, it covers x 28 to 36 and y 4 to 28. The
    // sprite likewise goes from x 36 to 60 to y 36 to 60.
    renderer->FillRect({4, 28, 24, 8}, Color{1, 0, 0, 1});
    renderer->DrawSprite(panel, {36, 28, 24, 8}, Color{0, 1, 0, 1});
    renderer->DrawText("ЖЖЖ", FontFace{12, true}, {2, 2}, Color::White());
    renderer->SetTransform(std::nullopt);
    // If the turn were still in force, this square would land in the top left corner, at x 0 to 4
    // and y 0 to 4, and the pixel at (2, 62) would stay black.
    renderer->FillRect({0, 60, 4, 4}, Color{0, 0, 1, 1});
    const auto file = std::filesystem::path(BW_BINARY_DIR) / "renderer_turned.png";
    ASSERT_TRUE(renderer->CaptureFrame(file));
    renderer->Present();

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_TRUE(shot);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    // In output pixels (y down) the map takes (x, y) to (64 - y, x).
    EXPECT_EQ(PixelAt(rgba, 32, 14).r, 255) << "the bar stands above the centre";
    // This is the middle of the bar as it would lie unturned, and (48, 32) is the same for the
    // sprite.
    EXPECT_EQ(PixelAt(rgba, 16, 32).r, 0) << "and no longer lies left of it";
    EXPECT_GT(PixelAt(rgba, 32, 50).g, 200) << "the sprite stands below it";
    EXPECT_EQ(PixelAt(rgba, 48, 32).g, 0);
    // All three channels must be bright: the turned red bar reaches into the area scanned for
    // straight text, at x 28 to 33 and y 4 to 15, and would be counted if red alone decided.
    const auto white = [&](int x, int y) {
        const Pixel p = PixelAt(rgba, x, y);
        return p.r > 128 && p.g > 128 && p.b > 128 ? 1 : 0;
    };
    int litWhereTurned = 0;
    int litWhereStraight = 0;
    // The text starts at (2, 2), which the map takes to (62, 2), and its reading direction becomes
    // downwards, so the first scan covers a tall strip at the right edge and the second the wide
    // strip where straight text would lie.
    for (int y = 2; y < 34; ++y) {
        for (int x = 46; x < 64; ++x) litWhereTurned += white(x, y);
    }
    for (int y = 2; y < 16; ++y) {
        for (int x = 2; x < 34; ++x) litWhereStraight += white(x, y);
    }
    EXPECT_GT(litWhereTurned, 20) << "the text runs down the right edge";
    EXPECT_EQ(litWhereStraight, 0);
    EXPECT_EQ(PixelAt(rgba, 2, 62).b, 255) << "straight again";
    EXPECT_EQ(PixelAt(rgba, 2, 62).r, 0);
    SDL_FreeSurface(rgba);
}

// The world's art is drawn as vector pictures: they load beside PNGs at their declared size, and drawn far
// larger than that they blend across an edge instead of showing blocks of pixels.
TEST(SpriteLibrary, LoadsSvgPicturesBesidePngsAndScalesThemSmoothly) {
    bw::test::TempFolder folder;
    std::filesystem::copy_file(Sprites / "coin.png", folder / "coin.png");
    // The size is declared as 4 by 2 while the viewBox spans 40 by 20, so the texture checks below
    // tell which of the two was used. Each temporary stream closes its file at the end of its
    // statement, so the files are complete before the folder is loaded.
    std::ofstream(folder / "halves.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2" viewBox="0 0 40 20">)"
        << R"(<rect x="0" y="0" width="20" height="20" fill="#FF0000"/>)"
        << R"(<rect x="20" y="0" width="20" height="20" fill="#0000FF"/></svg>)";
    std::ofstream(folder / "notes.txt") << "not a picture";
    auto renderer = SdlRenderer::CreateOffscreen({64, 32});
    ASSERT_TRUE(renderer);
    SpriteLibrary sprites;
    // The two pictures count, the text file does not.
    EXPECT_EQ(sprites.LoadFolder(*renderer, folder.Path()), 2);
    ASSERT_TRUE(sprites.Find("coin"));
    const Sprite* halves = sprites.Find("halves");
    ASSERT_TRUE(halves);
    EXPECT_EQ(halves->texture->Width(), 4);
    EXPECT_EQ(halves->texture->Height(), 2);

    renderer->BeginFrame(Color::Black());
    renderer->DrawSprite(*halves, {0, 0, 64, 32}, Color::White());
    const auto file = std::filesystem::path(BW_BINARY_DIR) / "renderer_svg.png";
    ASSERT_TRUE(renderer->CaptureFrame(file));
    renderer->Present();
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_TRUE(shot);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    EXPECT_GT(PixelAt(rgba, 2, 16).r, 200);
    EXPECT_GT(PixelAt(rgba, 61, 16).b, 200);
    // Drawn 16 times larger, the edge between the halves falls at x 32. Pixel 31 lies just left of
    // it and would be pure red if the nearest texel were taken; blue in it shows that the two were
    // blended.
    const Pixel middle = PixelAt(rgba, 31, 16);
    EXPECT_GT(middle.r, 40);
    EXPECT_GT(middle.b, 40);
    SDL_FreeSurface(rgba);
}

TEST(NullRenderer, KnowsTextureAndTextSizesButHasNoPixels) {
    NullRenderer null({320, 480});
    // A real renderer serves as the reference for text sizes, which must agree so that a layout
    // comes out the same without a screen.
    auto offscreen = SdlRenderer::CreateOffscreen({8, 8});
    ASSERT_TRUE(offscreen);
    auto texture = null.LoadTexture(Sprites / "coin.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_EQ(texture->Native(), nullptr);
    const FontFace font{18, false};
    EXPECT_EQ(null.Fonts().Measure(font, "Brightward Lane"),
              offscreen->Fonts().Measure(font, "Brightward Lane"));
    EXPECT_GT(null.Fonts().Measure(font, "Брайтвард").x, 0);

    // Capturing starts after the loads that succeed, so the two entries expected at the end belong
    // to the missing file and the refused capture.
    ScopedCapture capture;
    EXPECT_FALSE(null.LoadTexture(Sprites / "missing.png"));
    EXPECT_FALSE(null.CaptureFrame(std::filesystem::path(BW_BINARY_DIR) / "null.png"));
    EXPECT_EQ(capture->Entries().size(), 2u);
}

// A renderer that draws nothing takes an SVG's size from its root tag; what that tag does not say plainly
// falls back to decoding the picture.
TEST(NullRenderer, TakesAnSvgsSizeFromItsRootTag) {
    struct Case {
        const char* header;
        std::optional<glm::ivec2> size;
    };
    // The accepted headers cover an XML declaration in front, single quotes with a line break and
    // px units, a stroke-width that must not be taken for the width, and fractions, which are
    // rounded up: 89.6 by 10.2 gives 90 by 11. The refused ones have a value that is no plain
    // positive number, lack the height, leave the tag open or are not an svg tag.
    const Case cases[] = {
        {R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="288" height="224">)",
         glm::ivec2(288, 224)},
        {"<svg height='20px'\n width='10px' viewBox='0 0 1 2'>", glm::ivec2(10, 20)},
        {R"(<svg stroke-width="3" width="8" height="4">)", glm::ivec2(8, 4)},
        {R"(<svg width="89.6" height="10.2">)", glm::ivec2(90, 11)},
        {R"(<svg width="nan" height="4">)", std::nullopt},
        {R"(<svg width="100%" height="4">)", std::nullopt},
        {R"(<svg width="0" height="4">)", std::nullopt},
        {R"(<svg width="8">)", std::nullopt},
        {R"(<svg width="8" height="4")", std::nullopt},
        {"<png>", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SvgSize::OfText(c.header), c.size) << c.header;

    const auto folder = std::filesystem::path(BW_BINARY_DIR) / "null_renderer_svg";
    // An existing folder is no error and the streams overwrite old files, so the test can run
    // again in the same build folder.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "plain.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="3"></svg>)";
    // A percentage width and no height give the header reader no size, so this load has to take
    // the decoding route.
    std::ofstream(folder / "relative.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" viewBox="0 0 5 7"></svg>)";
    NullRenderer null({8, 8});
    auto plain = null.LoadTexture(folder / "plain.svg");
    ASSERT_TRUE(plain);
    EXPECT_EQ(glm::ivec2(plain->Width(), plain->Height()), glm::ivec2(6, 3));
    EXPECT_TRUE(null.LoadTexture(folder / "relative.svg")) << "decoded when its tag gives no plain size";
}

TEST(Color, ParsesHexTexts) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // The leading # is optional. Six digits give full alpha, while eight carry it in the last
    // pair: 80 is 128 of 255. Five digits or a letter past F give no colour.
    const Case cases[] = {
        {"#FF0000", Color{1, 0, 0, 1}},
        {"00ff0080", Color::FromBytes(0, 255, 0, 128)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Color::FromHex(c.text), c.expected) << c.text;
}
