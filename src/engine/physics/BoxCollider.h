#pragma once

#include "engine/physics/Collider.h"

namespace bw::engine {

// A box collider: its size along the object's x and z, scaled with the object.
class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};

    void Fields(FieldVisitor& v) override;

protected:
    ColliderShape Shape() const override;
};

}  // namespace bw::engine
