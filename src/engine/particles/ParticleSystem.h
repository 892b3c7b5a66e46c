#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/world/Curve.h"
#include "engine/world/Gradient.h"

namespace bw::engine {

struct Particle {
    glm::vec3 position{0.0f};  // in the world, or in the emitter's space (see ParticleMain::worldSpace)
    glm::vec3 velocity{0.0f};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;
    Color startColor;
    Color color;
    float rotation = 0;  // radians on screen, 0 upright
};

// An emitter of particles, advanced by the drawn world after the components' LateUpdate: a cycle of
// `main.duration` seconds (looping or once) emitting by rate over time, rate over distance moved and
// bursts, each particle living its lifetime with gravity, colour and size over its life, up to
// `main.maxParticles` at once. Its generator is seeded with `seed` (0: from the shared generator), so a
// seeded emitter repeats itself. Play, Stop and Clear act on the emitters nested below it too, unless
// asked not to. A ParticleRenderer on the same object draws the particles.
class ParticleSystem final : public Component {
public:
    static constexpr float Gravity = 9.81f;

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    std::optional<Gradient> colorOverLifetime;
    std::optional<Curve> sizeOverLifetime;
    uint32_t seed = 0;

    void Play(bool withChildren = true);
    // Ends emission; the particles alive live on unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    // The seconds into the current cycle.
    double Time() const { return time; }
    // The first emitter on an object of this name at or below this one.
    ParticleSystem* FindNested(std::string_view objectName) const;

    size_t ParticleCount() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }
    glm::vec3 WorldPosition(const Particle& particle) const;
    // From the particles' space to the world: the emitter's transform, or none in world space.
    glm::mat4 ParticleSpace() const;

    // Emits `count` particles now (as far as the maximum allows).
    void Emit(int count);
    // Restarts the generator from `value` (0: from the shared generator).
    void SetSeed(uint32_t value);
    // Advances by `delta` seconds: ages, moves and emits.
    void Simulate(double delta);

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Group(bool withChildren);
    // Bursts and timed emission over the part [from, to) of the cycle.
    int EmitOver(double from, double to);
    void EmitOne(const glm::mat4& toWorld, const glm::quat& worldRotation);
    float Uniform() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); }

    std::mt19937 random;
    std::vector<Particle> particles;
    bool playing = false;
    double time = 0;
    double timeCarry = 0;
    double distanceCarry = 0;
    glm::vec3 lastPosition{0.0f};
    bool hasLastPosition = false;
    Subscription listed;
};

}  // namespace bw::engine
