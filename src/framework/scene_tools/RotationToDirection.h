#pragma once

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"

namespace bw {

// Spins its object about the axis `direction` of its own space, `speed` degrees per second of game time.
class RotationToDirection : public engine::Component {
public:
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float speed = 0;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Update() override;
};

}  // namespace bw
