/*
 * Keeps a ring of particle effects under a unit's body and fits it to the body's current width.
 * Awake finds the body's renderer and records the authored sizes; Update then works from those
 * records each time, so the scaling does not build up from frame to frame.
 */
#include "scene/units/UnitSelection.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

void UnitSelection::SizedParticles::Fields(engine::FieldVisitor& v) {
    v("particles", particles);
    v("initialSize", initialSize);
}

void UnitSelection::ShapedParticles::Fields(engine::FieldVisitor& v) {
    v("particles", particles);
    v("initialShapeRadius", initialShapeRadius);
}

// The body's renderer is not among the fields, since Awake looks it up.
void UnitSelection::Fields(engine::FieldVisitor& v) {
    v("baseRadius", baseRadius);
    v("particleSize", particleSize);
    v("shapeSize", shapeSize);
}

void UnitSelection::Awake() {
    const engine::SceneObject* parent = Object().Parent();
    if (parent != nullptr) {
        for (const engine::SceneObject* sibling : parent->Children()) {
            if (sibling == &Object()) continue;
            for (engine::Renderer* renderer : sibling->GetComponentsInChildren<engine::Renderer>()) {
                if (renderer->Object().Tag() != BodyTag) continue;
                unitBodyRenderer = engine::Handle<engine::Renderer>(renderer);
                for (SizedParticles& entry : particleSize) {
                    if (auto* particles = entry.particles.Get())
                        entry.initialSize = particles->main.startSizeMultiplier;
                }
                for (ShapedParticles& entry : shapeSize) {
                    if (auto* particles = entry.particles.Get())
                        entry.initialShapeRadius = particles->shape.radius;
                }
                return;
            }
        }
    }
    // Reached only when no sibling holds a tagged renderer; a match returns above.
    SetEnabled(false);
}

void UnitSelection::Update() {
    const engine::Renderer* body = unitBodyRenderer.Get();
    // If the renderer goes away later, the ring keeps its last size and place.
    if (body == nullptr) return;
    const engine::Bounds bounds = body->WorldBounds();
    // Extents of 3 along x and 4 along z give a width of 5.
    const float width = glm::length(glm::vec2(bounds.extents.x, bounds.extents.z));
    // Sizes scale by ratio, so baseRadius must not be zero: width 5, base 4 and initial size 2
    // give 2.5.
    for (SizedParticles& entry : particleSize) {
        if (auto* particles = entry.particles.Get())
            particles->main.startSizeMultiplier = entry.initialSize * width / baseRadius;
    }
    // Radii shift by the difference instead: width 5, base 4 and initial radius 6 give 7.
    for (ShapedParticles& entry : shapeSize) {
        if (auto* particles = entry.particles.Get())
            particles->shape.radius = entry.initialShapeRadius + (width - baseRadius);
    }
    Object().GetTransform().SetPosition({bounds.center.x, 0.0f, bounds.center.z});
}

}  // namespace bw
