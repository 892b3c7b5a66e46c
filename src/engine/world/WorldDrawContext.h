#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/FontLibrary.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldCamera.h"
#include "engine/world/WorldLighting.h"
#include "engine/world/WorldProjection.h"

namespace bw::engine {

// What a world renderer draws with: the output, the camera, the light, sprites by name and fonts.
struct WorldDrawContext {
    IRenderer& renderer;
    const WorldCamera& camera;
    WorldLighting& lighting;
    const SpriteLibrary* sprites = nullptr;

    glm::vec2 ToScreen(const glm::vec3& world) const {
        return camera.WorldToScreen(WorldProjection::ToPlane(world));
    }
};

}  // namespace bw::engine
