#pragma once

#include "engine/physics/Collider.h"

namespace bw::engine {

// A circle collider in the floor plane, its radius scaled by the larger of the object's x and z scales.
class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    void Fields(FieldVisitor& v) override;

protected:
    ColliderShape Shape() const override;
};

}  // namespace bw::engine
