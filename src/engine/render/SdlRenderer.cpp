/*
 * Implements the renderer on SDL2, with a window or a memory surface as its target. The two
 * factories build the SDL objects and hand them to a private constructor, whose object then owns
 * them. Draws go straight to SDL's copy and fill calls, or, while a transform is set, through
 * DrawMappedQuad as two triangles. Text is first rendered into a cached white texture by
 * TextTexture. BeginFrame advances the frame number that stamps cache entries, and Present drops
 * the entries left unused for too long.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <vector>

#include "engine/log/Log.h"

namespace bw::engine {
namespace {

constexpr const char* LogContext = "SdlRenderer";
// Counted in frames, not in time: at 60 frames per second 300 frames are five seconds.
constexpr int64_t TextCacheFrames = 300;

void LogSdlError(const std::string& what) {
    Log::Error(what + ": " + SDL_GetError(), LogContext);
}

SDL_FRect ToSdl(const RectF& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const SdlRendererOptions& options) {
    // Held here until the constructor takes it over, so each early return also destroys it.
    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video->Ok()) return nullptr;
    uint32_t flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.windowSize.x, options.windowSize.y, flags);
    if (!window) {
        LogSdlError("The window could not be opened");
        return nullptr;
    }
    uint32_t rendererFlags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync && !options.software) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    // Where acceleration is not available, a second try uses the software renderer, without the
    // vsync flag. The log entry below is written only when this has failed as well.
    if (!renderer && !options.software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        LogSdlError("No renderer for the window");
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(video), window, nullptr, renderer));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(glm::ivec2 size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        LogSdlError("No offscreen surface");
        return nullptr;
    }
    // The renderer draws into the surface but does not own it, so the surface has to outlive it
    // and is freed separately, here on failure and otherwise in the destructor.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        LogSdlError("No offscreen renderer");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, nullptr, surface, renderer));
}

// Takes ownership of all four. One of window and surface is null: a windowed renderer has no
// surface, an offscreen one neither window nor video.
SdlRenderer::SdlRenderer(std::unique_ptr<SdlSubsystem> video, SDL_Window* window, SDL_Surface* surface,
                         SDL_Renderer* renderer)
    : video(std::move(video)), window(window), surface(surface), renderer(renderer) {
    // This blend mode covers fills and untextured geometry; textures carry their own, set where
    // they are created.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // The order matters: cached textures belong to the renderer, and the renderer draws into the
    // window or surface, so each goes before what it depends on. The video subsystem is the first
    // member declared and therefore destroyed last, after the window is gone.
    textCache.clear();
    SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
}

glm::ivec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

// An output 900 pixels wide in a window of 450 points gives 2. Offscreen there are no points, so
// the scale is 1, as it is for a side of the window reported as 0.
glm::vec2 SdlRenderer::PixelsPerPoint() const {
    if (!window) return {1, 1};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const glm::ivec2 out = OutputSize();
    return {w > 0 ? static_cast<float>(out.x) / w : 1.0f, h > 0 ? static_cast<float>(out.y) / h : 1.0f};
}

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::filesystem::path& file) {
    SDL_Surface* image = IMG_Load(file.string().c_str());
    if (!image) {
        Log::Error("Image " + file.string() + " could not be loaded: " + IMG_GetError(), LogContext);
        return nullptr;
    }
    SDL_Texture* native = SDL_CreateTextureFromSurface(renderer, image);
    // The size is read now because the surface is freed on the next line, before the texture is
    // checked, so no path leaks it.
    const int w = image->w, h = image->h;
    SDL_FreeSurface(image);
    if (!native) {
        LogSdlError("No texture for " + file.string());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    // A vector picture is rasterised larger than it is mostly shown: filtered, it stays smooth at every
    // zoom, where pixel art keeps its hard pixels.
    if (file.extension() == ".svg") SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(w, h, native);
}

// A clip or transform left over from the previous frame ends here, so each frame starts with
// neither. The frame number is the clock of the text cache.
void SdlRenderer::BeginFrame(Color clear) {
    ++frame;
    drawCount = 0;
    transform.reset();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clear.R8(), clear.G8(), clear.B8(), clear.A8());
    SDL_RenderClear(renderer);
}

// Reads the transform without checking it, so call it only while one is set. Texture coordinates
// are fractions of the texture: a region at x 32 and 16 wide in a texture 64 wide spans 0.5 to
// 0.75. Without a region or a usable size the whole texture is taken.
void SdlRenderer::DrawMappedQuad(SDL_Texture* texture, const RectF& dst, const RectF* region,
                                 glm::vec2 textureSize, Color color) {
    const RectF uv = region && textureSize.x > 0 && textureSize.y > 0
                         ? RectF{region->x / textureSize.x, region->y / textureSize.y,
                                 region->w / textureSize.x, region->h / textureSize.y}
                         : RectF{0, 0, 1, 1};
    const SDL_Color c{color.R8(), color.G8(), color.B8(), color.A8()};
    // The corners run top left, top right, bottom right, bottom left. The texture coordinates
    // below follow the same order, and the indices split the quad into two triangles along the
    // diagonal from corner 0 to corner 2.
    const glm::vec2 corners[] = {transform->Apply(dst.Min()), transform->Apply({dst.XMax(), dst.YMin()}),
                                 transform->Apply(dst.Max()), transform->Apply({dst.XMin(), dst.YMax()})};
    const SDL_Vertex quad[] = {{{corners[0].x, corners[0].y}, c, {uv.XMin(), uv.YMin()}},
                               {{corners[1].x, corners[1].y}, c, {uv.XMax(), uv.YMin()}},
                               {{corners[2].x, corners[2].y}, c, {uv.XMax(), uv.YMax()}},
                               {{corners[3].x, corners[3].y}, c, {uv.XMin(), uv.YMax()}}};
    const int indices[] = {0, 1, 2, 2, 3, 0};
    if (texture) {
        // The corners carry the colour.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer, texture, quad, 4, indices, 6);
    ++drawCount;
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const RectF& dst, Color tint) {
    // Without a native texture nothing is drawn and the draw is not counted.
    if (!sprite.texture || !sprite.texture->Native()) return;
    SDL_Texture* native = sprite.texture->Native();
    if (transform) {
        const glm::vec2 size(sprite.texture->Width(), sprite.texture->Height());
        DrawMappedQuad(native, dst, &sprite.region, size, tint);
        return;
    }
    // Tint is state kept on the texture, which several sprites may share, so it is set for every
    // draw; otherwise the last sprite's tint would carry over.
    SDL_SetTextureColorMod(native, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(native, tint.A8());
    // The source region is cut to whole pixels (10.7 becomes 10), while the destination keeps its
    // fractions.
    const SDL_Rect src{static_cast<int>(sprite.region.x), static_cast<int>(sprite.region.y),
                       static_cast<int>(sprite.region.w), static_cast<int>(sprite.region.h)};
    const SDL_FRect to = ToSdl(dst);
    SDL_RenderCopyF(renderer, native, &src, &to);
    ++drawCount;
}

void SdlRenderer::FillRect(const RectF& rect, Color color) {
    if (transform) {
        DrawMappedQuad(nullptr, rect, nullptr, {0, 0}, color);
        return;
    }
    SDL_SetRenderDrawColor(renderer, color.R8(), color.G8(), color.B8(), color.A8());
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer, &r);
    ++drawCount;
}

// Vertices are converted and mapped here one by one, as SDL knows nothing of the transform. With
// no indices SDL gets a null pointer and takes the vertices in order, three to a triangle. However
// many triangles there are, the call counts as one draw.
void SdlRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        const glm::vec2 p = transform ? transform->Apply(v.position) : v.position;
        converted.push_back(
            {{p.x, p.y}, {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()}, {v.uv.x, v.uv.y}});
    }
    SDL_RenderGeometry(renderer, texture ? texture->Native() : nullptr, converted.data(),
                       static_cast<int>(converted.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCount;
}

// Finds or renders the texture of one line. The key puts size and weight before the text, so
// "Play" at size 16 is "16r:Play" in regular and "16b:Play" in bold. The pointer holds only until
// the entry is erased, by Present or after a change of generation, so use it at once and do not
// keep it. Null means the font or the rendering failed; that is not cached, and the next draw
// tries again.
SdlRenderer::CachedText* SdlRenderer::TextTexture(std::string_view utf8, FontFace font) {
    // ClearGlyphs on the font library makes every cached line stale, so all of them go before the
    // lookup.
    if (textGeneration != fonts.Generation()) {
        textCache.clear();
        textGeneration = fonts.Generation();
    }
    std::string key = std::to_string(font.size) + (font.bold ? "b:" : "r:");
    key.append(utf8);
    auto it = textCache.find(key);
    if (it == textCache.end()) {
        TTF_Font* ttf = fonts.Get(font);
        if (!ttf) return nullptr;
        const std::string text(utf8);
        // Rendered white and tinted per draw, so one texture serves every colour of the same line.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) return nullptr;
        SDL_Texture* native = SDL_CreateTextureFromSurface(renderer, glyphs);
        const int w = glyphs->w, h = glyphs->h;
        SDL_FreeSurface(glyphs);
        if (!native) return nullptr;
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        it = textCache.emplace(std::move(key), CachedText{std::make_unique<Texture>(w, h, native), frame})
                 .first;
    }
    // Marks the line as used in this frame, which keeps Present from dropping it.
    it->second.lastFrame = frame;
    return &it->second;
}

void SdlRenderer::DrawText(std::string_view utf8, FontFace font, glm::vec2 position, Color color) {
    // Checked before the cache, so text that cannot be seen never costs a texture.
    if (utf8.empty() || color.a <= 0) return;
    CachedText* cached = TextTexture(utf8, font);
    if (!cached) return;
    SDL_Texture* native = cached->texture->Native();
    if (transform) {
        const glm::vec2 size(cached->texture->Width(), cached->texture->Height());
        DrawMappedQuad(native, {position.x, position.y, size.x, size.y}, nullptr, size, color);
        return;
    }
    SDL_SetTextureColorMod(native, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(native, color.A8());
    const SDL_FRect to{position.x, position.y, static_cast<float>(cached->texture->Width()),
                       static_cast<float>(cached->texture->Height())};
    SDL_RenderCopyF(renderer, native, nullptr, &to);
    ++drawCount;
}

// The clip is in output pixels and is not moved by the transform. Fractions are cut off: a width
// of 99.9 limits to 99.
void SdlRenderer::SetClip(std::optional<RectF> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w),
                     static_cast<int>(clip->h)};
    SDL_RenderSetClipRect(renderer, &r);
}

// Reads back what the renderer has drawn, so call it before Present, after which the content of
// the back buffer is no longer defined.
bool SdlRenderer::CaptureFrame(const std::filesystem::path& pngFile) {
    const glm::ivec2 size = OutputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        LogSdlError("No surface for the screenshot");
        return false;
    }
    // The format matches the surface created above, so the pixels are copied straight into it, row
    // by row at its pitch.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (!ok) LogSdlError("The frame could not be read");
    if (ok && IMG_SavePNG(shot, pngFile.string().c_str()) != 0) {
        Log::Error("The screenshot " + pngFile.string() + " could not be written: " + IMG_GetError(),
                   LogContext);
        ok = false;
    }
    SDL_FreeSurface(shot);
    return ok;
}

void SdlRenderer::Present() {
    // Presenting comes first, so that queued draws are finished with their textures before any are
    // dropped. A line last drawn in frame 100 survives frame 400 and goes in frame 401, when the
    // difference is 301.
    SDL_RenderPresent(renderer);
    std::erase_if(textCache,
                  [this](const auto& entry) { return frame - entry.second.lastFrame > TextCacheFrames; });
}

}  // namespace bw::engine
