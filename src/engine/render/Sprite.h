#pragma once

#include <memory>
#include <string>

#include "engine/render/RectF.h"
#include "engine/render/Texture.h"

namespace bw::engine {

// A named region of a texture (the whole texture unless cut from a sheet), in texture pixels, y down.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    RectF region;

    float Width() const { return region.w; }
    float Height() const { return region.h; }
    // Width over height; 1 for an empty sprite.
    float Aspect() const { return region.h > 0 ? region.w / region.h : 1.0f; }
};

}  // namespace bw::engine
