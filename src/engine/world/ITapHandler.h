#pragma once

#include "engine/world/Bounds.h"

namespace bw::engine {

// Something in the drawn world that the player can tap: a box in the world that takes taps, and what a
// tap does. Joins the world's WorldTaps while it wants taps.
class ITapHandler {
public:
    virtual ~ITapHandler() = default;

    // The world box whose part of the camera's plane takes taps.
    virtual Bounds TapBounds() const = 0;
    // A press released on the box without a drag.
    virtual void OnTap() = 0;
};

}  // namespace bw::engine
