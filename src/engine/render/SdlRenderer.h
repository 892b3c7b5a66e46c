#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/IRenderer.h"
#include "engine/render/SdlRendererOptions.h"
#include "engine/sdl/SdlSubsystem.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bw::engine {

// Draws through SDL2: into a window, or into an offscreen surface when there is no display at all.
class SdlRenderer final : public IRenderer {
public:
    // Nothing when no window or renderer could be made (logged).
    static std::unique_ptr<SdlRenderer> CreateWindowed(const SdlRendererOptions& options = {});
    // A software renderer drawing into memory: needs no video driver.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(glm::ivec2 size);
    ~SdlRenderer() override;

    glm::ivec2 OutputSize() const override;
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) override;
    FontLibrary& Fonts() override { return fonts; }

    void BeginFrame(Color clear) override;
    void DrawSprite(const Sprite& sprite, const RectF& dst, Color tint) override;
    void FillRect(const RectF& rect, Color color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void DrawText(std::string_view utf8, FontFace font, glm::vec2 position, Color color) override;
    void SetClip(std::optional<RectF> clip) override;
    void SetTransform(std::optional<Affine2> value) override { transform = value; }
    bool CaptureFrame(const std::filesystem::path& pngFile) override;
    void Present() override;
    int DrawCount() const override { return drawCount; }

    // Output pixels per window point (2 on a doubled high-DPI display); mouse positions come in points.
    glm::vec2 PixelsPerPoint() const;
    SDL_Window* Window() const { return window; }

private:
    struct CachedText {
        std::unique_ptr<Texture> texture;
        int64_t lastFrame = 0;
    };

    SdlRenderer(std::unique_ptr<SdlSubsystem> video, SDL_Window* window, SDL_Surface* surface,
                SDL_Renderer* renderer);
    CachedText* TextTexture(std::string_view utf8, FontFace font);
    // The texture's region (whole when none) over the mapped corners of dst, through the transform.
    void DrawMappedQuad(SDL_Texture* texture, const RectF& dst, const RectF* region, glm::vec2 textureSize,
                        Color color);

    std::unique_ptr<SdlSubsystem> video;
    SDL_Window* window;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    FontLibrary fonts;
    // Rendered lines of text are kept while they are drawn; unused ones are dropped after a few seconds.
    std::unordered_map<std::string, CachedText> textCache;
    int textGeneration = 0;
    int64_t frame = 0;
    int drawCount = 0;
    std::optional<Affine2> transform;
};

}  // namespace bw::engine
