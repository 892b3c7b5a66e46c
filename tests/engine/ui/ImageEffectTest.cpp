/*
 * Checks the colour arithmetic of ImageEffect through Apply, then its mesh change flag and the
 * same arithmetic on the vertices of a UiMesh. Setters raise the flag only when a value really
 * changes, and TakeMeshChange reads and clears it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/ImageEffect.h"

using namespace bw::engine;

namespace {

struct Case {
    ImageEffect::Mode mode;
    float effect;
    float color;
    Color expected;
};

TEST(ImageEffectTest, EachModeBlendsByItsEffectFactorDimsByItsColourFactorAndKeepsTheAlpha) {
    const Color orange{1, 0.5f, 0, 0.25f};
    // The luminance of the orange: 0.299 + 0.587 / 2 = 0.5925.
    const Case cases[] = {
        {ImageEffect::Mode::None, 1, 1, orange},
        {ImageEffect::Mode::Pixel, 1, 1, orange},
        {ImageEffect::Mode::Grayscale, 1, 0, {0.5925f, 0.5925f, 0.5925f, 0.25f}},
        {ImageEffect::Mode::Grayscale, 0.5f, 0, {0.79625f, 0.54625f, 0.29625f, 0.25f}},
        {ImageEffect::Mode::Grayscale, 0, 1, {0.5f, 0.25f, 0, 0.25f}},
        {ImageEffect::Mode::Grayscale, 1, 1, {0.29625f, 0.29625f, 0.29625f, 0.25f}},
        {ImageEffect::Mode::Nega, 1, 0, {0, 0.5f, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        ImageEffect effect;
        effect.SetMode(c.mode);
        effect.SetEffectFactor(c.effect);
        effect.SetColorFactor(c.color);
        // The effect factor blends first and the colour factor darkens the result. Grayscale at
        // 0.5 gives red (1 + 0.5925) / 2 = 0.79625; at full effect with colour factor 1 the grey
        // is halved to 0.29625. None and Pixel ignore both factors.
        const Color got = effect.Apply(orange);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5)
            << static_cast<int>(c.mode) << " " << c.effect << " " << c.color;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5) << static_cast<int>(c.mode) << " " << c.effect;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5) << static_cast<int>(c.mode) << " " << c.effect;
        EXPECT_FLOAT_EQ(got.a, 0.25f);
    }
}

TEST(ImageEffectTest, ASwitchOfModeRebuildsTheMeshOnceAndTheSameModeAgainDoesNot) {
    ImageEffect effect;
    EXPECT_FALSE(effect.TakeMeshChange());
    effect.SetMode(ImageEffect::Mode::Grayscale);
    EXPECT_TRUE(effect.TakeMeshChange());
    EXPECT_FALSE(effect.TakeMeshChange());
    effect.SetMode(ImageEffect::Mode::Grayscale);
    effect.SetEffectFactor(4);  // clamped to the 1 it already has
    EXPECT_FALSE(effect.TakeMeshChange());

    UiMesh mesh;
    // One pure red and one pure green vertex, so each turns into the luminance weight of its
    // channel. The second has no blue of its own, so the 0.587 read there can only come from its
    // green.
    mesh.vertices = {{{0, 0, 0}, {1, 0, 0, 1}, {0, 0}}, {{1, 0, 0}, {0, 1, 0, 1}, {1, 0}}};
    Image image;
    effect.ModifyMesh(mesh, image);
    EXPECT_NEAR(mesh.vertices[0].color.r, 0.299f, 1e-5);
    EXPECT_NEAR(mesh.vertices[1].color.b, 0.587f, 1e-5);
}

}  // namespace
