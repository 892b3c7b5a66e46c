#include "engine/render/NullRenderer.h"

#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/SvgSize.h"

namespace bw::engine {

NullRenderer::NullRenderer(glm::ivec2 outputSize) : outputSize(outputSize) {}

std::shared_ptr<Texture> NullRenderer::LoadTexture(const std::filesystem::path& file) {
    // Nothing is drawn here, so a picture is decoded only for its size; an SVG declares it in its first
    // tag and is not rasterized at all.
    if (file.extension() == ".svg") {
        if (const auto size = SvgSize::OfFile(file)) return std::make_shared<Texture>(size->x, size->y);
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Error("Image " + file.string() + " could not be loaded: " + IMG_GetError(), "NullRenderer");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(surface->w, surface->h);
    SDL_FreeSurface(surface);
    return texture;
}

bool NullRenderer::CaptureFrame(const std::filesystem::path& pngFile) {
    Log::Error("A headless run has no frame to save as " + pngFile.string(), "NullRenderer");
    return false;
}

}  // namespace bw::engine
