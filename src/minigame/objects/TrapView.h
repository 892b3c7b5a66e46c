#pragma once

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/physics/PhysicsLayers.h"

namespace bw::minigame {

// A trap of the level: each time it fires (its animation's event, or any other binding of the scene) it
// damages a living player standing in its box. A dead player is spared.
class TrapView final : public engine::Component {
public:
    float damage = 0;
    // Half the box's extents, unturned.
    glm::vec3 size{0.5f, 0.5f, 0.5f};
    engine::PhysicsLayerMask layers = engine::PhysicsLayers::All;

    void Fields(engine::FieldVisitor& v) override;

    void Enable();
};

}  // namespace bw::minigame
