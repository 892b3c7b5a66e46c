#pragma once

#include <string>

#include "engine/objects/Handle.h"
#include "engine/world/Renderer.h"

namespace bw::engine {

class ParticleSystem;

// Draws the particles of the emitter on the same object, oldest first, each a square sprite (or a plain
// square without one) of its size in world units, in its colour, turned by its rotation. Sorted with the
// other renderers by its object's position.
class ParticleRenderer final : public Renderer {
public:
    std::string sprite;

    Bounds WorldBounds() const override;
    void Draw(WorldDrawContext& context) override;

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    Handle<ParticleSystem> system;
};

}  // namespace bw::engine
