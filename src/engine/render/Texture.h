#pragma once

#include <memory>

struct SDL_Texture;

namespace bw::engine {

// Pixels loaded for drawing. The SDL renderer holds its GPU or software texture; the null renderer only
// knows the size, so that layout behaves the same with and without a window.
class Texture {
public:
    Texture(int width, int height, SDL_Texture* native = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    SDL_Texture* Native() const { return native; }

private:
    int width;
    int height;
    SDL_Texture* native;
};

}  // namespace bw::engine
