/*
 * Checks what a drawn world sends to its renderer: order, culling, screen rectangles, colours,
 * light, meshes, texts and fog. Tests place objects through the world fixture, draw a frame into a
 * recording renderer and compare the recorded calls, written as a kind and a name such as
 * "sprite:Cup". A change to an object or a material shows in the next frame drawn, so tests alter
 * something and draw again. Rectangles and colours are read from the same record after the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/log/ScopedCapture.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/RecordingRenderer.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldText.h"

using namespace bw::engine;
using namespace bw::engine::test;

namespace {

class WorldRenderersTest : public testing::Test, public WorldFixture {
protected:
    // What the frame drew, in order.
    std::vector<std::string> Drawn() {
        // Starting a frame also starts a new record, so tests can index `draws` from 0 however
        // many frames came before.
        renderer.BeginFrame(Color::Black());
        drawn.Draw(renderer);
        std::vector<std::string> names;
        for (const auto& draw : renderer.draws) names.push_back(draw.what);
        return names;
    }
    // After Drawn() it still holds that frame, for checks on colours and rectangles.
    RecordingRenderer renderer;
};

// Layer and order default to 0, so rows about depth or height need give no more than a position.
struct Placed {
    std::string name;
    glm::vec3 position;
    int layer = 0;
    int order = 0;
};

// One row of the sorting table. `name` becomes part of the test's name, so GoogleTest needs it
// unique and made of letters, digits or underscores. `placed` is in order of creation, which is
// what settles full ties. `drawn` lists bare names from back to front; the test adds the "sprite:"
// prefix.
struct SortCase {
    const char* name;
    std::vector<Placed> placed;
    std::vector<std::string> drawn;
};

class RendererSorting : public WorldRenderersTest, public testing::WithParamInterface<SortCase> {};

TEST_P(RendererSorting, DrawsBackToFront) {
    for (const Placed& p : GetParam().placed) SpriteAt(p.name, p.position, p.layer, p.order);
    std::vector<std::string> expected;
    for (const auto& name : GetParam().drawn) expected.push_back("sprite:" + name);
    EXPECT_EQ(Drawn(), expected);
}

// NaN compares false with everything, itself included, so a depth of NaN among the sort keys would
// leave the sort without a valid order.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Layer outranks order: "Top" has order -5 against 5 but layer 1 against 0, so it draws last. With
// layer and order equal, the greater z draws first; at equal z the lower object does; what is
// still tied keeps the order in which the renderers were enabled.
INSTANTIATE_TEST_SUITE_P(
    Table, RendererSorting,
    testing::Values(
        SortCase{"FurtherBackFirst",
                 {{"Near", {0, 0, -1}}, {"Far", {0, 0, 2}}, {"Mid", {0, 0, 0.5f}}},
                 {"Far", "Mid", "Near"}},
        // A unit walking past a desk: behind it while further back, in front once nearer.
        SortCase{"UnitBehindThenInFront", {{"Desk", {0, 0, 0}}, {"Unit", {0.2f, 0, 0.1f}}}, {"Unit", "Desk"}},
        SortCase{"UnitInFront", {{"Desk", {0, 0, 0}}, {"Unit", {0.2f, 0, -0.1f}}}, {"Desk", "Unit"}},
        SortCase{"LowerFirstAtOneDepth", {{"Cup", {0, 1, 0}}, {"Table", {0, 0, 0}}}, {"Table", "Cup"}},
        SortCase{
            "OrderBeforeDepth", {{"Sign", {0, 0, -3}, 0, 1}, {"Floor", {0, 0, 3}, 0, 0}}, {"Floor", "Sign"}},
        SortCase{
            "LayerBeforeOrder", {{"Top", {0, 0, 0}, 1, -5}, {"Ground", {0, 0, 0}, 0, 5}}, {"Ground", "Top"}},
        SortCase{"TiesInEnableOrder", {{"First", {0, 0, 0}}, {"Second", {0, 0, 0}}}, {"First", "Second"}},
        // A position that is not a number is out of every view; the others keep a valid order.
        SortCase{"NotANumberLeftOut",
                 {{"Lost", {NaN, 0, NaN}}, {"Back", {0, 0, 1}}, {"Front", {0, 0, -1}}},
                 {"Back", "Front"}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

// The view is 450 / 32, about 14 units wide, so it reaches some 7 units to each side and x = 100
// falls outside. A disabled renderer or an inactive object counts as neither drawn nor culled,
// which is why four sprites give one of each.
TEST_F(WorldRenderersTest, CullsOutsideTheCameraAndSkipsDisabledRenderers) {
    SpriteAt("Here", {0, 0, 0});
    auto& away = SpriteAt("Away", {100, 0, 0});
    auto& off = SpriteAt("Off", {1, 0, 0});
    SceneObject& hidden = SpriteAt("Hidden", {2, 0, 0}).Object();
    off.SetEnabled(false);
    hidden.SetActive(false);
    NullRenderer null;
    null.BeginFrame(Color::Black());
    const auto stats = drawn.Draw(null);
    EXPECT_EQ(stats.drawn, 1);
    EXPECT_EQ(stats.culled, 1);
    EXPECT_EQ(null.DrawCount(), 1);

    // The sprites now share one depth and one height, and the two switched back on return in the
    // order they were made, so the frame lists them as placed.
    away.Object().GetTransform().SetPosition({3, 0, 0});
    off.SetEnabled(true);
    hidden.SetActive(true);
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"sprite:Here", "sprite:Away", "sprite:Off", "sprite:Hidden"}));
}

TEST_F(WorldRenderersTest, SpritesStandOnTheFloorAndHeightLiftsThem) {
    auto& unit = SpriteAt("Unit", {0, 0, 0});
    // The screen's centre is (225, 400). A 32-pixel sprite standing there starts 16 pixels to the
    // left, at 209, and 32 pixels up, at 368.
    Drawn();
    // Pivot at the bottom centre: one unit wide and high, feet at the screen's centre.
    EXPECT_EQ(renderer.draws.at(0).rect, (RectF{209, 368, 32, 32}));
    // One unit in x moves it 32 pixels right, to 241. Half a unit of height and half a unit of
    // depth each lift it 16 pixels, so the top goes from 368 to 336.
    unit.Object().GetTransform().SetPosition({1, 0.5f, 0.5f});
    Drawn();
    EXPECT_EQ(renderer.draws.at(0).rect, (RectF{241, 336, 32, 32}));
    // Flipped or turned sprites are drawn as triangles.
    unit.flipX = true;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mesh"}));
}

TEST_F(WorldRenderersTest, MaterialSlotsHighlightAndPropertyBlocksOverrideOneRenderer) {
    auto plain = std::make_shared<Material>();
    plain->color = Color{1, 0.5f, 0.5f, 1};
    auto highlight = std::make_shared<Material>();
    highlight->color = Color{0, 1, 0, 0.5f};
    auto& bed = SpriteAt("Bed", {0, 0, 0});
    auto& lamp = SpriteAt("Lamp", {1, 0, 0});
    // Both renderers share one material object, so a later change to `plain` reaches both unless
    // something overrides it.
    bed.SetSharedMaterials({plain});
    lamp.SetSharedMaterials({plain});

    // An owned module's renderers get the highlight as one more slot, drawn over the others...
    const auto saved = bed.SharedMaterials();
    // A copy is extended, so that `saved` can be put back unchanged later.
    auto highlighted = saved;
    highlighted.push_back(highlight);
    bed.SetSharedMaterials(highlighted);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"sprite:Bed", "sprite:Bed", "sprite:Lamp"}));
    // A renderer draws all its slots before the next renderer starts, so index 1 is the bed's
    // second slot, not the lamp.
    EXPECT_EQ(renderer.draws[1].color, highlight->color);
    // ...a vacant one has every slot filled with it, and the saved array comes back afterwards.
    bed.SetSharedMaterials(std::vector<MaterialRef>(saved.size(), highlight));
    Drawn();
    EXPECT_EQ(renderer.draws[0].color, highlight->color);
    bed.SetSharedMaterials(saved);
    // One slot each again, so two draws in all.
    EXPECT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(renderer.draws[0].color, plain->color);

    // The block is fetched, changed and set back, and its colour takes the place of the material's
    // for the bed alone.
    PropertyBlock block = bed.GetPropertyBlock();
    block.SetColor(std::string(Material::ColorKey), Color{0, 0, 1, 1});
    bed.SetPropertyBlock(block);
    // Changed after the block was set: the lamp follows the shared material to yellow while the
    // bed stays blue. The last check shows that the block did not write into the material.
    plain->color = Color{1, 1, 0, 1};
    Drawn();
    EXPECT_EQ(renderer.draws[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(renderer.draws[1].color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(plain->color, (Color{1, 1, 0, 1}));
}

TEST_F(WorldRenderersTest, NightTintAndPointLightsLightEachRendererWhereItStands) {
    SpriteAt("Near", {0, 0, 0});
    SpriteAt("Far", {4, 0, 0});
    drawn.Lighting().ambient = Color{0.2f, 0.2f, 0.4f, 1};
    auto& lamp = Place("Lamp", {0, 0, 0}).AddComponent<Light>();
    lamp.color = Color{1, 0.8f, 0.4f, 1};
    lamp.range = 2;
    // Light is added to the ambient colour and capped at 1. At the lamp itself that gives 0.2 + 1
    // and 0.2 + 0.8, both 1, and 0.4 + 0.4 = 0.8. "Far" stands 4 units away, beyond the range of
    // 2, and shows the ambient colour alone.
    Drawn();
    ASSERT_EQ(renderer.draws.size(), 2u);
    EXPECT_EQ(renderer.draws[0].color, (Color{1, 1, 0.8f, 1}));
    EXPECT_EQ(renderer.draws[1].color, (Color{0.2f, 0.2f, 0.4f, 1}));
    lamp.SetEnabled(false);
    Drawn();
    EXPECT_EQ(renderer.draws[0].color, (Color{0.2f, 0.2f, 0.4f, 1}));
}

TEST_F(WorldRenderersTest, MissingSpriteIsLoggedOnceWithObjectAndName) {
    ScopedCapture capture;
    auto& ghost = Place("Ghost", {0, 0, 0}).AddComponent<SpriteRenderer>();
    ghost.SetSprite("nowhere");
    // The missing sprite draws nothing in either frame, yet the error is logged a single time, so
    // a lasting fault does not fill the log frame after frame.
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(Drawn().empty());
    // Has to be an ASSERT: back() on an empty list below would be undefined.
    ASSERT_EQ(capture->Count(LogLevel::Error), 1u);
    EXPECT_NE(capture->Entries().back().message.find("'nowhere'"), std::string::npos);
    EXPECT_NE(capture->Entries().back().context.find("Ghost"), std::string::npos);
}

TEST_F(WorldRenderersTest, MeshesAndWorldTextsDrawThroughTheSameCamera) {
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    quad->triangles = {0, 1, 2, 2, 3, 0};
    ASSERT_TRUE(quad->IsValid());
    auto& floor = Place("Floor", {0, 0, 1}).AddComponent<MeshRenderer>();
    floor.SetSharedMesh(quad);
    auto& sign = Place("Sign", {0, 1, 0}).AddComponent<WorldText>();
    sign.SetText("Ward 3");
    // The floor at z = 1 is behind the sign at z = 0 and comes first. The text is recorded word by
    // word, hence two entries for "Ward 3".
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"mesh", "text:Ward", "text:3"}));
    EXPECT_GT(sign.WorldBounds().extents.x, 0);

    auto broken = std::make_shared<Mesh>();
    // One vertex, but indices up to 2. Such a mesh is left out whole, and the sign is still drawn.
    broken->vertices = {{0, 0, 0}};
    broken->triangles = {0, 1, 2};
    EXPECT_FALSE(broken->IsValid());
    floor.SetSharedMesh(broken);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"text:Ward", "text:3"}));
}

}  // namespace

TEST_F(WorldRenderersTest, FogIsAHazeOverTheWorldOnlyOnceItHasAlpha) {
    SpriteAt("Unit", {0, 0, 0});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"sprite:Unit"}));
    // Until fog has alpha no fill is drawn at all. With it, one fill follows the sprites and
    // covers the camera's whole pixel rectangle in the fog colour as given.
    drawn.Lighting().fog = Color{0.2f, 0.3f, 0.4f, 0.5f};
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"sprite:Unit", "fill"}));
    EXPECT_EQ(renderer.draws.back().color, (Color{0.2f, 0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(renderer.draws.back().rect, drawn.Camera().PixelRect());
}
