#pragma once

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"

namespace bw {

// Turns its object as a wheel of `radius` would roll along an axis: every frame the angle follows the
// object's position projected on `projectionAxis`, plus `offset` half turns.
class RotationFromPosition final : public engine::Component {
public:
    bool rotationLocal = false;
    glm::vec3 rotationAxis{0, 0, 1};
    bool projectionLocal = false;
    glm::vec3 projectionAxis{1, 0, 0};
    float radius = 1;
    float offset = 0;
    bool invert = false;

    // The angle in degrees for a position.
    float AngleAt(const glm::vec3& position) const;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace bw
