#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/world/EnabledList.h"

namespace bw::engine {

class Light;

// The light of the drawn world: an ambient colour (white by default: a world without lights shows its
// colours as authored) plus every enabled light, evaluated per renderer at its position. Channels add up
// and are held at 1. The fog is a haze of its colour over the whole drawn world, as strong as its alpha
// (clear: none).
class WorldLighting {
public:
    Color ambient = Color::White();
    Color fog = Color::Clear();

    EnabledList<Light>& Lights() { return lights; }
    // The light falling on a point; opaque.
    Color At(const glm::vec3& point);

private:
    EnabledList<Light> lights;
};

}  // namespace bw::engine
