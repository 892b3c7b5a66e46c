#pragma once

#include "engine/render/IRenderer.h"

namespace bw::engine {

// The renderer of --headless runs: no window and no pixels, but textures keep their true sizes and texts
// measure with the real fonts, so that layout and hit testing match the windowed game.
class NullRenderer final : public IRenderer {
public:
    explicit NullRenderer(glm::ivec2 outputSize = {450, 800});

    glm::ivec2 OutputSize() const override { return outputSize; }
    void SetOutputSize(glm::ivec2 size) { outputSize = size; }
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) override;
    FontLibrary& Fonts() override { return fonts; }

    void BeginFrame(Color) override { drawCount = 0; }
    void DrawSprite(const Sprite&, const RectF&, Color) override { ++drawCount; }
    void FillRect(const RectF&, Color) override { ++drawCount; }
    void DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int>) override { ++drawCount; }
    void DrawText(std::string_view, FontFace, glm::vec2, Color) override { ++drawCount; }
    void SetClip(std::optional<RectF>) override {}
    void SetTransform(std::optional<Affine2>) override {}
    // There are no pixels to save: reports failure.
    bool CaptureFrame(const std::filesystem::path& pngFile) override;
    void Present() override {}
    int DrawCount() const override { return drawCount; }

private:
    glm::ivec2 outputSize;
    FontLibrary fonts;
    int drawCount = 0;
};

}  // namespace bw::engine
