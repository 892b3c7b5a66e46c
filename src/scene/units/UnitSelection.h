#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/world/Renderer.h"

namespace bw {

// The selection ring of a unit: particle effects that stand under the unit's body and grow with its
// width. The body is the first active renderer tagged "Main" below a sibling object; without one the ring
// switches itself off.
class UnitSelection final : public engine::Component {
public:
    // The body's tag among its renderers.
    static constexpr const char* BodyTag = "Main";

    struct SizedParticles {
        engine::Handle<engine::ParticleSystem> particles;
        // The start size multiplier as authored, read when the ring is made.
        float initialSize = 1;

        void Fields(engine::FieldVisitor& v);
    };
    struct ShapedParticles {
        engine::Handle<engine::ParticleSystem> particles;
        // The emission shape's radius as authored, read when the ring is made.
        float initialShapeRadius = 1;

        void Fields(engine::FieldVisitor& v);
    };

    // The horizontal body radius the effects were authored for.
    float baseRadius = 1;
    std::vector<SizedParticles> particleSize;
    std::vector<ShapedParticles> shapeSize;

    engine::Renderer* BodyRenderer() const { return unitBodyRenderer.Get(); }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::Renderer> unitBodyRenderer;
};

}  // namespace bw
