#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/Vertex.h"

namespace bw::engine::test {

// Keeps every draw of a frame in order, as "fill", "sprite:NAME", "mesh" or "text:TEXT", with its
// rectangle and the map it went through; the meshes' screen vertices, as drawn (each triangle's corners in
// order), in `meshes`.
class RecordingRenderer final : public IRenderer {
public:
    struct Draw {
        std::string what;
        RectF rect;
        Color color;
        // The map the draw went through, if any.
        std::optional<Affine2> transform;
    };

    glm::ivec2 OutputSize() const override { return null.OutputSize(); }
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) override {
        return null.LoadTexture(file);
    }
    FontLibrary& Fonts() override { return null.Fonts(); }
    void BeginFrame(Color) override {
        draws.clear();
        meshes.clear();
    }
    void DrawSprite(const Sprite& s, const RectF& dst, Color tint) override {
        draws.push_back({"sprite:" + s.name, dst, tint, transform});
    }
    void FillRect(const RectF& rect, Color color) override {
        draws.push_back({"fill", rect, color, transform});
    }
    void DrawGeometry(const Texture*, std::span<const Vertex> vertices,
                      std::span<const int> indices) override {
        draws.push_back({"mesh", {}, {}, transform});
        std::vector<Vertex>& mesh = meshes.emplace_back();
        for (int i : indices) mesh.push_back(vertices[static_cast<size_t>(i)]);
    }
    void DrawText(std::string_view utf8, FontFace, glm::vec2 p, Color color) override {
        draws.push_back({"text:" + std::string(utf8), {p.x, p.y, 0, 0}, color, transform});
    }
    void SetClip(std::optional<RectF>) override {}
    void SetTransform(std::optional<Affine2> value) override { transform = value; }
    bool CaptureFrame(const std::filesystem::path&) override { return false; }
    void Present() override {}
    int DrawCount() const override { return static_cast<int>(draws.size()); }

    std::vector<Draw> draws;
    std::vector<std::vector<Vertex>> meshes;

private:
    NullRenderer null;
    std::optional<Affine2> transform;
};

}  // namespace bw::engine::test
