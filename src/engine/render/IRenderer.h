#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/Affine2.h"
#include "engine/render/Color.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RectF.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace bw::engine {

// What every view draws through: all positions are in output pixels with y down and the origin at the top
// left. A frame is BeginFrame, the draws, then Present; CaptureFrame saves what has been drawn so far.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    // The size of the drawable area in pixels (on a high-DPI display larger than the window's size).
    virtual glm::ivec2 OutputSize() const = 0;
    // Nothing when the file is missing or not an image (logged).
    virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) = 0;
    virtual FontLibrary& Fonts() = 0;

    virtual void BeginFrame(Color clear) = 0;
    // The sprite's region stretched over dst, multiplied by tint.
    virtual void DrawSprite(const Sprite& sprite, const RectF& dst, Color tint) = 0;
    virtual void FillRect(const RectF& rect, Color color) = 0;
    // Triangles (three indices each) over the vertices; textured when texture is given.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    // One line of UTF-8 text with its top left corner at position.
    virtual void DrawText(std::string_view utf8, FontFace font, glm::vec2 position, Color color) = 0;
    // Limits the following draws to a rectangle; nothing lifts the limit.
    virtual void SetClip(std::optional<RectF> clip) = 0;
    // Moves the following draws through a map of output pixels (turned UI elements: rectangles, sprites and
    // text become the quads their corners are mapped to); nothing draws them straight again.
    virtual void SetTransform(std::optional<Affine2> transform) = 0;
    virtual bool CaptureFrame(const std::filesystem::path& pngFile) = 0;
    virtual void Present() = 0;

    // Draw calls since the frame began (diagnostics and tests).
    virtual int DrawCount() const = 0;
};

}  // namespace bw::engine
