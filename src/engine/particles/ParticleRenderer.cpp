/*
 * Draws the particles of the ParticleSystem on the same object as flat squares facing the screen,
 * and reports the world box around them. Awake looks the system up; WorldBounds and Draw then
 * place each particle through the system's ParticleSpace matrix. Without a system nothing is drawn
 * and the bounds stay a point.
 */
#include "engine/particles/ParticleRenderer.h"

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/world/SpriteQuad.h"

namespace bw::engine {

void ParticleRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v("Sprite", sprite);
}

void ParticleRenderer::Awake() {
    system = Handle<ParticleSystem>(GetComponent<ParticleSystem>());
}

Bounds ParticleRenderer::WorldBounds() const {
    const ParticleSystem* emitter = system.Get();
    // Starts as a point at the sort point, so the box contains that point even when the particles
    // are far away.
    Bounds bounds{SortPoint(), {0, 0, 0}};
    if (!emitter) return bounds;
    const glm::mat4 toWorld = emitter->ParticleSpace();
    for (const Particle& particle : emitter->Particles()) {
        const glm::vec3 at(toWorld * glm::vec4(particle.position, 1));
        // The size is in world units: the matrix moves the centre but does not scale the square,
        // here or in Draw.
        const glm::vec3 half(particle.size * 0.5f);
        bounds.Encapsulate(at - half);
        bounds.Encapsulate(at + half);
    }
    return bounds;
}

void ParticleRenderer::Draw(WorldDrawContext& context) {
    ParticleSystem* emitter = system.Get();
    if (!emitter || emitter->ParticleCount() == 0) return;
    const Sprite* shown = context.sprites && !sprite.empty() ? context.sprites->Find(sprite) : nullptr;
    const glm::mat4 toWorld = emitter->ParticleSpace();
    // Light is read once at the sort point, so all particles share it wherever they are.
    const Color light = context.lighting.At(SortPoint());
    const float zoom = context.camera.Zoom();
    ForEachPass([&](const Material* material) {
        const Color tint = PassColor(material, light);
        for (const Particle& particle : emitter->Particles()) {
            const glm::vec2 center = context.ToScreen(glm::vec3(toWorld * glm::vec4(particle.position, 1)));
            // A size of 2 at zoom 32 gives 32, a square 64 wide on screen.
            const float half = particle.size * 0.5f * zoom;
            // Corners on screen (y down): bottom left, top left, top right, bottom right.
            std::array<glm::vec2, 4> corners{glm::vec2(-half, half), glm::vec2(-half, -half),
                                             glm::vec2(half, -half), glm::vec2(half, half)};
            // With y down, the signs used below turn a positive angle counter-clockwise: at a
            // quarter turn the bottom right corner (10, 10) goes to (10, -10), the top right.
            const float c = std::cos(particle.rotation);
            const float s = std::sin(particle.rotation);
            for (glm::vec2& corner : corners) {
                corner = particle.rotation == 0
                             ? center + corner
                             : center + glm::vec2(c * corner.x + s * corner.y, -s * corner.x + c * corner.y);
            }
            SpriteQuad::Draw(context.renderer, shown, corners, particle.color * tint);
        }
    });
}

}  // namespace bw::engine
