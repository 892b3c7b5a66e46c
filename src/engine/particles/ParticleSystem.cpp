/*
 * Runs a particle emitter: Simulate ages and moves the live particles, removes the expired ones,
 * then works out how many new ones the elapsed time, the distance moved and the bursts call for,
 * and hands that number to Emit. Fractions of a particle are carried from call to call, so the
 * rates hold whatever the step length. Random draws come from the emitter's own generator, so a
 * change in their order or number changes what a given seed produces.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/objects/SceneObject.h"
#include "engine/world/DrawnWorld.h"

namespace bw::engine {

void ParticleSystem::Fields(FieldVisitor& v) {
    v("Main", main);
    v("Emission", emission);
    v("Shape", shape);
    v("ColorOverLifetime", colorOverLifetime);
    v("SizeOverLifetime", sizeOverLifetime);
    v("Seed", seed);
}

void ParticleSystem::Awake() {
    SetSeed(seed);
}

void ParticleSystem::SetSeed(uint32_t value) {
    seed = value;
    // With 0 the member `seed` stays 0, so passing it in again takes a fresh value from the shared
    // generator.
    random.seed(value != 0 ? value : static_cast<uint32_t>(Random::Engine()()));
}

void ParticleSystem::OnEnable() {
    if (DrawnWorld* drawn = DrawnWorld::Of(*this)) listed = drawn->Emitters().Add(*this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // Only the listing ends: `playing`, the cycle time and the live particles are kept, and the
    // Play in OnEnable skips an emitter that is still playing.
    listed.Reset();
}

std::vector<ParticleSystem*> ParticleSystem::Group(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> group = Object().GetComponentsInChildren<ParticleSystem>();
    if (std::find(group.begin(), group.end(), this) == group.end()) group.insert(group.begin(), this);
    return group;
}

ParticleSystem* ParticleSystem::FindNested(std::string_view objectName) const {
    for (ParticleSystem* nested : Object().GetComponentsInChildren<ParticleSystem>(true)) {
        if (nested->Object().Name() == objectName) return nested;
    }
    return nullptr;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Group(withChildren)) {
        // An emitter already playing goes on undisturbed; to restart its cycle, Stop it first.
        if (system->playing) continue;
        system->playing = true;
        system->time = 0;
        system->timeCarry = 0;
        system->distanceCarry = 0;
        // Without this, the way moved while stopped would count as distance and emit a crowd of
        // particles at once.
        system->hasLastPosition = false;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Group(withChildren)) {
        system->playing = false;
        if (clear) system->particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Group(withChildren)) system->particles.clear();
}

glm::mat4 ParticleSystem::ParticleSpace() const {
    return main.worldSpace ? glm::mat4(1.0f) : Object().GetTransform().LocalToWorld();
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return glm::vec3(ParticleSpace() * glm::vec4(particle.position, 1));
}

void ParticleSystem::EmitOne(const glm::mat4& toWorld, const glm::quat& worldRotation) {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0, 1, 0};
    switch (shape.kind) {
        case ParticleShape::Kind::Point:
            break;
        case ParticleShape::Kind::Circle: {
            const float angle = Uniform() * 6.2831853f;
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands
            // at half the radius, which encloses a quarter of the area.
            const float distance = shape.radius * std::sqrt(Uniform());
            direction = {std::cos(angle), 0, std::sin(angle)};
            position = direction * distance;
            break;
        }
        case ParticleShape::Kind::Box:
            // The braces fix the order of the three draws (x, y, z), which function arguments
            // would not.
            position = {Uniform() - 0.5f, Uniform() - 0.5f, Uniform() - 0.5f};
            break;
        case ParticleShape::Kind::Edge:
            position = {(Uniform() * 2 - 1) * shape.radius, 0, 0};
            break;
    }
    const glm::quat shapeRotation(glm::radians(shape.rotation));
    position = shape.position + shapeRotation * (position * shape.scale);
    direction = shapeRotation * direction;
    if (main.worldSpace) {
        position = glm::vec3(toWorld * glm::vec4(position, 1));
        direction = worldRotation * direction;
    }
    Particle particle;
    particle.position = position;
    particle.velocity = glm::normalize(direction) * main.startSpeed.Sample(random);
    // The floor keeps the division by lifetime in Simulate finite.
    particle.lifetime = std::max(main.startLifetime.Sample(random), 1e-4f);
    particle.startSize = main.startSize.Sample(random) * main.startSizeMultiplier;
    particle.size = particle.startSize;
    particle.startColor = Color::Lerp(main.startColorMin, main.startColorMax, Uniform());
    particle.color = particle.startColor;
    if (shape.alignToDirection) {
        // Turned so that its top points the way it travels, as seen on screen (x, z + y).
        particle.rotation = std::atan2(direction.z + direction.y, direction.x) - 1.5707963f;
    }
    particles.push_back(particle);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !HasObject()) return;
    const Transform& transform = Object().GetTransform();
    const glm::mat4 toWorld = transform.LocalToWorld();
    const glm::quat worldRotation = transform.Rotation();
    // The limit is tested for each particle: with 990 alive and a maximum of 1000, Emit(50) adds
    // 10 and the other 40 are dropped, not kept for later.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < main.maxParticles; ++i)
        EmitOne(toWorld, worldRotation);
}

// Returns only the burst particles; the timed share goes into `timeCarry`, which Simulate turns
// into whole particles.
int ParticleSystem::EmitOver(double from, double to) {
    timeCarry += (to - from) * emission.rateOverTime * emission.rateOverTimeMultiplier;
    int count = 0;
    for (const ParticleBurst& burst : emission.bursts) {
        for (int cycle = 0; burst.cycleCount <= 0 || cycle < burst.cycleCount; ++cycle) {
            // Without a positive interval every repeat would fall on the same moment, and an
            // endless burst would never leave this loop.
            if (cycle > 0 && !(burst.repeatInterval > 0)) break;
            const double at = burst.time + cycle * static_cast<double>(burst.repeatInterval);
            if (at >= main.duration || at >= to) break;
            // No burst keeps a record of having fired: the half-open window does it. Time 1 with
            // interval 0.5 gives 1, 1.5 and 2, and the window from 1.4 to 1.6 takes just the
            // second.
            if (at < from) continue;
            if (burst.probability >= 1 || Uniform() < burst.probability) count += burst.count;
        }
    }
    return count;
}

void ParticleSystem::Simulate(double delta) {
    if (!(delta > 0)) return;
    const float step = static_cast<float>(delta);
    const glm::vec3 fall{0, -Gravity * main.gravityModifier * step, 0};
    for (Particle& particle : particles) {
        particle.age += step;
        particle.velocity += fall;
        particle.position += particle.velocity * step;
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        particle.color =
            colorOverLifetime ? particle.startColor * colorOverLifetime->Evaluate(life) : particle.startColor;
        particle.size =
            sizeOverLifetime ? particle.startSize * sizeOverLifetime->Evaluate(life) : particle.startSize;
    }
    // Removed before emission, so that expired particles free their room under the maximum for
    // this step's new ones.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing) return;

    const glm::vec3 here = Object().GetTransform().Position();
    if (hasLastPosition) {
        distanceCarry += glm::length(here - lastPosition) * emission.rateOverDistance *
                         emission.rateOverDistanceMultiplier;
    }
    lastPosition = here;
    hasLastPosition = true;

    // The minimum length makes each pass below use up some of `remaining`; a cycle of zero length
    // would loop for ever.
    const double duration = std::max(static_cast<double>(main.duration), 1e-3);
    double remaining = delta;
    int count = 0;
    // A step may cross the end of a cycle: at 4.9 of 5 seconds, a delta of 0.3 covers 4.9 to 5,
    // then 0 to 0.2 of the next cycle.
    while (remaining > 0) {
        const double end = std::min(time + remaining, duration);
        count += EmitOver(time, end);
        remaining -= end - time;
        time = end;
        if (time < duration) break;
        if (!main.looping) {
            // What this last part of the cycle has counted is still emitted below.
            playing = false;
            break;
        }
        time = 0;
    }
    // Whole particles only, but a sum of steps that falls short of one by rounding still makes one.
    constexpr double Rounding = 1e-6;
    // At 10 per second and steps of 0.016 the carry grows by 0.16; the seventh step reaches 1.12,
    // emits one particle and leaves 0.12.
    const double timed = std::floor(timeCarry + Rounding);
    const double moved = std::floor(distanceCarry + Rounding);
    timeCarry -= timed;
    distanceCarry -= moved;
    Emit(count + static_cast<int>(timed) + static_cast<int>(moved));
}

}  // namespace bw::engine
