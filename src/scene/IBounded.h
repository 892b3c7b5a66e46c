#pragma once

#include "engine/world/Bounds.h"

namespace bw {

// A scene thing with a box in its object's own coordinates, which the camera fits and overlays follow.
class IBounded {
public:
    virtual ~IBounded() = default;

    virtual engine::Bounds LocalBounds() const = 0;
};

}  // namespace bw
