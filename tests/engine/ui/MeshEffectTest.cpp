/*
 * Checks how mesh effects change what a graphic draws and when the changed mesh is built again.
 * Panel draws an image under a CountingEffect frame by frame, and its builds are compared with
 * what was changed between frames. MeshRecorder keeps the raw geometry of a single panel to check
 * positions and colours. A last test clears the glyphs of a FontLibrary and draws the same text
 * again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordingRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/UiRoot.h"

using namespace bw::engine;
using bw::engine::test::RecordingRenderer;

namespace {

// Colours the left half red and moves every vertex up by a unit, on a triangle list.
class TestEffect final : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh, const Graphic&) override {
        // The list holds three vertices for each triangle and is edited apart from the mesh, so it
        // has to be written back at the end.
        auto list = mesh.TriangleList();
        for (auto& v : list) {
            // Positions are relative to the pivot, so x below 0 is the left half only while the
            // pivot is centred, as it is in the test that uses this effect.
            if (v.position.x < 0) v.color = Color{1, 0, 0, v.color.a};
            v.position.y += 1;
        }
        mesh.SetTriangleList(list);
    }
};

// Captures the screen vertices of the mesh it receives.
class MeshRecorder final : public IRenderer {
public:
    glm::ivec2 OutputSize() const override { return {100, 100}; }
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path&) override { return nullptr; }
    FontLibrary& Fonts() override { return fonts; }
    void BeginFrame(Color) override {}
    void DrawSprite(const Sprite&, const RectF&, Color) override { ++direct; }
    void FillRect(const RectF&, Color) override { ++direct; }
    void DrawGeometry(const Texture*, std::span<const Vertex> v, std::span<const int> i) override {
        // The spans belong to the caller, so their contents are copied; a later call replaces
        // them.
        vertices.assign(v.begin(), v.end());
        indices.assign(i.begin(), i.end());
    }
    void DrawText(std::string_view, FontFace, glm::vec2, Color) override {}
    void SetClip(std::optional<RectF>) override {}
    void SetTransform(std::optional<Affine2>) override {}
    bool CaptureFrame(const std::filesystem::path&) override { return false; }
    void Present() override {}
    int DrawCount() const override { return 0; }

    FontLibrary fonts;
    // Counts draws that did not go through DrawGeometry, which is how an image without an effect
    // is drawn.
    int direct = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// Counts its builds; lifts the mesh by a height given through a setter and sets its red from a field set
// directly.
class CountingEffect final : public MeshEffect {
public:
    int builds = 0;
    float red = 0;

    void SetLift(float value) {
        lift = value;
        // The lift is private and not watched, so without this call a new value would not reach a
        // mesh already built.
        SetMeshDirty();
    }
    void ModifyMesh(UiMesh& mesh, const Graphic&) override {
        ++builds;
        for (UiVertex& v : mesh.vertices) {
            // The lift is added, so two effects on one node stack, while red is simply
            // overwritten.
            v.position.y += lift;
            v.color.r = red;
        }
    }

protected:
    // A field set directly cannot mark the mesh dirty, so it is compared with the value the watch
    // took last. Another such field would have to go through the watch as well.
    bool MeshFieldsChanged() override { return watch.Take(red); }

private:
    float lift = 0;
    LayoutWatch<float> watch;
};

// A panel under an effect on a canvas, drawn frame by frame.
struct Panel {
    RecordingRenderer renderer;
    UiRoot root{renderer.Fonts()};
    UiNode& canvas = root.AddCanvas("Canvas");
    UiNode& node = canvas.AddChild("Panel");
    Image& image = node.AddComponent<Image>();
    CountingEffect& effect = node.AddComponent<CountingEffect>();

    Panel() {
        root.Screen().SetSize({200, 100});
        node.Rect().sizeDelta = {40, 20};
        image.color = Color{0, 0, 1, 1};
        effect.SetLift(1);
    }
    std::vector<Vertex> Frame() {
        root.Update(0);
        // Starting a frame clears the recorder, so the first mesh is the one drawn in this frame.
        // With the effect disabled the image is drawn without a mesh and the result is empty.
        renderer.BeginFrame(Color::Black());
        root.Render(renderer);
        return renderer.meshes.empty() ? std::vector<Vertex>{} : renderer.meshes.front();
    }
};

void ExpectSameMesh(const std::vector<Vertex>& drawn, const std::vector<Vertex>& fresh) {
    // Ends this function on different sizes, before the loop could index past the shorter list.
    ASSERT_EQ(drawn.size(), fresh.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].position, fresh[i].position) << i;
        EXPECT_EQ(drawn[i].color, fresh[i].color) << i;
        EXPECT_EQ(drawn[i].uv, fresh[i].uv) << i;
    }
}

}  // namespace

TEST(MeshEffect, KeepsTheBuiltMeshUntilSomethingItIsBuiltFromChanges) {
    struct Case {
        const char* name;
        std::function<void(Panel&)> change;
        // Counts only the panel's first effect, so a second effect on the node shows up as one
        // more run of the first.
        int builds;  // of the effect, in the frame after the change
    };
    const Case cases[] = {
        {"nothing", [](Panel&) {}, 0},
        {"moved: placed again, not built",
         [](Panel& p) {
             // A move changes where the mesh is placed but not the mesh, so the vertices differ on
             // screen without a build.
             p.node.Rect().anchoredPosition = {30, -10};
         },
         0},
        {"resized",
         [](Panel& p) {
             p.node.Rect().sizeDelta = {60, 20};
         },
         1},
        {"pivot",
         [](Panel& p) {
             // Vertices are laid out around the pivot, so moving the pivot needs a build even
             // though the size stays the same.
             p.node.Rect().pivot = {0, 0};
         },
         1},
        {"colour",
         [](Panel& p) {
             p.image.color = Color{0, 1, 0, 1};
         },
         1},
        {"tint",
         [](Panel& p) {
             p.image.SetTint(Color{0.5f, 0.5f, 0.5f, 1});
         },
         1},
        {"fill",
         [](Panel& p) {
             p.image.fillMethod = Image::FillMethod::Horizontal;
             p.image.fillAmount = 0.5f;
         },
         1},
        {"group alpha", [](Panel& p) { p.canvas.AddComponent<CanvasGroup>().alpha = 0.5f; }, 1},
        {"effect's setter", [](Panel& p) { p.effect.SetLift(3); }, 1},
        {"effect's field", [](Panel& p) { p.effect.red = 1; }, 1},
        {"second effect", [](Panel& p) { p.node.AddComponent<CountingEffect>().SetLift(2); }, 1},
        {"effect disabled", [](Panel& p) { p.effect.SetEnabled(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel live;
        // The first frame has to come before the change, so that there is a kept mesh which could
        // go stale.
        live.Frame();
        ASSERT_EQ(live.effect.builds, 1);
        // Frames without a change draw the mesh kept from the first.
        live.Frame();
        EXPECT_EQ(live.effect.builds, 1);
        c.change(live);
        const std::vector<Vertex> drawn = live.Frame();
        EXPECT_EQ(live.effect.builds, 1 + c.builds);
        // This panel gets the same change before its first frame and builds from nothing. Equal
        // vertices show that the live panel did not draw an outdated mesh, which the count of
        // builds alone would miss.
        Panel fresh;
        c.change(fresh);
        ExpectSameMesh(drawn, fresh.Frame());
        // And kept again.
        live.Frame();
        // A change that was noticed but not marked as handled would cause another build here.
        EXPECT_EQ(live.effect.builds, 1 + c.builds);
    }
}

TEST(MeshEffect, ChangesTheGraphicsMeshBeforeItIsDrawn) {
    MeshRecorder renderer;
    UiRoot root(renderer.Fonts());
    root.Screen().SetSize({100, 100});
    UiNode& node = root.AddCanvas("Canvas").AddChild("Panel");
    node.Rect().sizeDelta = {40, 20};  // centred: x 30..70, y 40..60 (y up)
    node.AddComponent<Image>().color = Color{0, 0, 1, 0.5f};
    root.Update(0);
    root.Render(renderer);
    EXPECT_EQ(renderer.direct, 1);
    EXPECT_TRUE(renderer.vertices.empty());

    node.AddComponent<TestEffect>();
    // Rendering alone picks up the new effect, with no update in between. The direct count stays
    // at 1, so this draw went wholly through DrawGeometry.
    root.Render(renderer);
    EXPECT_EQ(renderer.direct, 1);
    // Two triangles with three vertices of their own each: the triangle list shares no corners.
    ASSERT_EQ(renderer.indices.size(), 6u);
    ASSERT_EQ(renderer.vertices.size(), 6u);
    for (const Vertex& v : renderer.vertices) {
        EXPECT_TRUE(v.position.x == 30 || v.position.x == 70);
        EXPECT_TRUE(v.position.y == 39 || v.position.y == 59);  // one unit up the screen
        EXPECT_EQ(v.color.r, v.position.x == 30 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(v.color.a, 0.5f);
    }
}

TEST(FontLibrary, ClearedGlyphsAreFilledAgainOnUse) {
    auto renderer = SdlRenderer::CreateOffscreen({64, 32});
    ASSERT_TRUE(renderer);
    FontLibrary& fonts = renderer->Fonts();
    const glm::ivec2 before = fonts.Measure({16, false}, "Язык");
    renderer->DrawText("Язык", {16, false}, {0, 0}, Color::White());
    // Read after the first draw, so that only the clearing can account for the step of one.
    const int generation = fonts.Generation();
    fonts.ClearGlyphs();
    EXPECT_EQ(fonts.Generation(), generation + 1);
    renderer->DrawText("Язык", {16, false}, {0, 0}, Color::White());
    EXPECT_EQ(fonts.Measure({16, false}, "Язык"), before);
    // Both texts count as draws, so clearing the glyphs did not keep the second from being drawn.
    EXPECT_EQ(renderer->DrawCount(), 2);
}
