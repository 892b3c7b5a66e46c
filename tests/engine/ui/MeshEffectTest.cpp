#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/UiRoot.h"

using namespace bw::engine;
using bw::engine::test::RecordingRenderer;

namespace {

// Colours the left half red and moves every vertex up by a unit, on a triangle list.
class TestEffect final : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh, const Graphic&) override {
        auto list = mesh.TriangleList();
        for (auto& v : list) {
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
        vertices.assign(v.begin(), v.end());
        indices.assign(i.begin(), i.end());
    }
    void DrawText(std::string_view, FontSpec, glm::vec2, Color) override {}
    void SetClip(std::optional<RectF>) override {}
    bool CaptureFrame(const std::filesystem::path&) override { return false; }
    void Present() override {}
    int DrawCount() const override { return 0; }

    FontLibrary fonts;
    int direct = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace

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
    root.Render(renderer);
    EXPECT_EQ(renderer.direct, 1);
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
    const int generation = fonts.Generation();
    fonts.ClearGlyphs();
    EXPECT_EQ(fonts.Generation(), generation + 1);
    renderer->DrawText("Язык", {16, false}, {0, 0}, Color::White());
    EXPECT_EQ(fonts.Measure({16, false}, "Язык"), before);
    EXPECT_EQ(renderer->DrawCount(), 2);
}
