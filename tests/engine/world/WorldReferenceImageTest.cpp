/*
 * Builds a fixed night scene, draws it once through a software-rendered SDL window and compares
 * the captured picture with a committed image. The scene's constructor does the loading, the
 * placing and the running of the clock, so the world is ready to draw as soon as it returns. It
 * needs a live renderer to load sprites, so the window is created first. The picture depends on
 * values fixed here, such as the particle seed and the clock steps, and changing one of them calls
 * for a new reference image.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestPaths.h"
#include "WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldObjectTypes.h"
#include "engine/world/WorldText.h"
#include "support/ReferenceImage.h"

using namespace bw::engine;
using namespace bw::engine::test;

namespace {

const std::filesystem::path Fixtures(BW_TEST_FIXTURES_DIR);
constexpr glm::ivec2 Size{320, 240};

// A ward at night: a floor, a desk with a lamp, patients in front of and behind it, one of them bobbing
// mid-clip, a burst of sparks and a sign.
struct NightWard : WorldFixture {
    // `types` belongs to the base, so it is already built when `assets` takes it.
    AssetDatabase assets{Fixtures / "world", types};

    explicit NightWard(IRenderer& renderer) {
        // Must come before the first asset load below, which reads component types through this
        // registry.
        WorldObjectTypes::Register(types);
        sprites.LoadFolder(renderer, Fixtures / "ui" / "sprites");
        drawn.Camera().SetViewport(Size);
        drawn.Camera().SetCenter({0, 2});

        auto floorMesh = std::make_shared<Mesh>();
        // A flat quad at y = 0, ten units wide and six deep. Colours pair with vertices by index,
        // so the two corners at z = -1 are the lighter ones and the floor darkens towards the
        // back. The two triangles share the edge between vertices 0 and 2.
        floorMesh->vertices = {{-5, 0, -1}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -1}};
        floorMesh->colors = {Color::FromBytes(90, 110, 90), Color::FromBytes(60, 70, 60),
                             Color::FromBytes(60, 70, 60), Color::FromBytes(90, 110, 90)};
        floorMesh->triangles = {0, 1, 2, 2, 3, 0};
        auto& floor = Place("Floor", {0, 0, 0}).AddComponent<MeshRenderer>();
        floor.SetSharedMesh(floorMesh);
        // Layer is compared before depth, so -1 keeps the floor under the sprites left on layer 0,
        // wherever their z puts them.
        floor.sortingLayer = -1;

        auto& desk = Place("Desk", {0, 0, 2}).AddComponent<SpriteRenderer>();
        desk.SetSprite("panel");
        // Fewer pixels per unit make a sprite larger: the same heart comes out 24 / 20 = 1.2 times
        // as big in front of the desk as behind it.
        desk.pixelsPerUnit = 4;
        desk.color = Color::FromBytes(200, 160, 120);
        // Greater z is further back: 3 draws before the desk at 2, and 1.5 draws after it.
        auto& behind = Place("Behind", {-0.8f, 0, 3}).AddComponent<SpriteRenderer>();
        behind.SetSprite("heart");
        behind.pixelsPerUnit = 24;
        auto& before = Place("Before", {0.8f, 0, 1.5f}).AddComponent<SpriteRenderer>();
        before.SetSprite("heart");
        before.pixelsPerUnit = 20;
        before.flipX = true;

        SceneObject& unit = Place("Unit", {-2.5f, 0, 1});
        auto& body = unit.AddComponent<SpriteRenderer>();
        body.SetSprite("coin");
        body.pixelsPerUnit = 20;
        unit.AddComponent<Animator>().SetRuntimeController(assets.Load<AnimatorController>("Anim/Bob"));

        SceneObject& sparks = Place("Sparks", {2.5f, 0.5f, 2});
        // Switched off while the system is filled in, so that it goes live with its complete
        // settings and its renderer in place.
        sparks.SetActive(false);
        auto& emitter = sparks.AddComponent<ParticleSystem>();
        // A fixed seed makes the random picks from the ranges below repeat on each run; without it
        // no two pictures would match.
        emitter.seed = 11;
        emitter.main.looping = false;
        emitter.main.duration = 1;
        emitter.main.startLifetime = {1.5f, 2};
        emitter.main.startSpeed = {1, 2};
        emitter.main.startSize = {0.15f, 0.3f};
        emitter.main.startColorMin = Color::FromBytes(255, 220, 80);
        emitter.main.startColorMax = Color::FromBytes(255, 120, 40);
        emitter.main.gravityModifier = 0.2f;
        // With no steady rate, the burst is the sole source of particles.
        emitter.emission.rateOverTime = 0;
        emitter.emission.bursts = {{0, 40, 1, 0.1f, 1}};
        emitter.shape.kind = ParticleShape::Kind::Circle;
        emitter.shape.radius = 0.2f;
        emitter.shape.rotation = {-60, 0, 0};
        // The colour stays white while alpha falls from 1 at birth to 0 at the end of life, so the
        // sparks fade out.
        emitter.colorOverLifetime = Gradient({{0, Color::White()}}, {{0, 1}, {1, 0}});
        sparks.AddComponent<ParticleRenderer>();
        sparks.SetActive(true);

        auto& sign = Place("Sign", {0, 3.2f, 2}).AddComponent<WorldText>();
        sign.SetText("Ward 3");
        sign.fontSize = 20;

        drawn.Lighting().ambient = Color{0.35f, 0.4f, 0.65f, 1};
        // Range decides who is lit: the desk is about 1.1 units away and catches the lamp, while
        // the bobbing unit, about 3.3 away, keeps the plain night tint.
        auto& lamp = Place("Lamp", {0.5f, 1, 2}).AddComponent<Light>();
        lamp.color = Color{1, 0.85f, 0.5f, 1};
        lamp.range = 2.5f;
        // Mid-clip: three quarters into the bob, half a second into the sparks' flight.
        RunFor(0.75, 0.05);
    }
};

// Runs under Xvfb (the CTest case "ui.reference_image_under_xvfb"); skipped where there is no display.
TEST(WindowWorldReferenceImage, ANightWardMatchesTheCommittedImage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    SdlRendererOptions options;
    options.windowSize = Size;
    // Software drawing and no high-DPI scaling keep the pixels independent of the graphics card
    // and the display's scale. The size check below relies on one output pixel per window unit.
    options.software = true;
    options.highDpi = false;
    options.resizable = false;
    auto renderer = SdlRenderer::CreateWindowed(options);
    ASSERT_TRUE(renderer);
    ASSERT_EQ(renderer->OutputSize(), Size);
    NightWard ward(*renderer);
    renderer->BeginFrame(Color::FromBytes(20, 24, 40));
    const auto stats = ward.drawn.Draw(*renderer);
    // Floor, desk, two hearts, unit, sparks and sign. The whole burst counts as one draw, and the
    // lamp draws nothing itself.
    EXPECT_EQ(stats.drawn, 7);
    const auto actual = std::filesystem::path(BW_BINARY_DIR) / "world_actual.png";
    // Captured before presenting, because SDL does not keep the back buffer's contents afterwards.
    ASSERT_TRUE(renderer->CaptureFrame(actual));
    renderer->Present();
    const auto reference = Fixtures / "world" / "world_reference.png";
    // When the reference has just been written there is nothing to compare, so the run is reported
    // as skipped instead of passed.
    if (bw::test::UpdateReferenceImage(actual, reference))
        GTEST_SKIP() << "wrote the reference image " << reference;
    bw::test::ExpectSameImage(actual, reference);
}

}  // namespace
