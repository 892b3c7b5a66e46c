/*
 * Destroys the SDL texture, when one was given, along with the object holding it.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

namespace bw::engine {

Texture::Texture(int width, int height, SDL_Texture* native) : width(width), height(height), native(native) {}

Texture::~Texture() {
    if (native) SDL_DestroyTexture(native);
}

}  // namespace bw::engine
