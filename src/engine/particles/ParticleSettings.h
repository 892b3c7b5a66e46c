#pragma once

#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"

namespace bw::engine {

// A number drawn uniformly between two bounds each time (a constant when they are equal).
struct ValueRange {
    float min = 1;
    float max = 1;
    float Sample(std::mt19937& random) const;
    void SetConstant(float value) { min = max = value; }
    void Fields(FieldVisitor& v);
};

// A number of particles at a time of the emitter's cycle, repeated `cycleCount` times (0: in every
// cycle, without end) every `repeatInterval` seconds, each time with the chance `probability`.
struct ParticleBurst {
    float time = 0;
    int count = 1;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1;
    void Fields(FieldVisitor& v);
};

// What each new particle starts with, the emitter's cycle and its limits.
struct ParticleMain {
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    ValueRange startLifetime{5, 5};
    ValueRange startSpeed{5, 5};
    ValueRange startSize{1, 1};
    float startSizeMultiplier = 1;
    // Each particle's colour lies between these two, at a random point.
    Color startColorMin = Color::White();
    Color startColorMax = Color::White();
    // Times the world's gravity (9.81 units per second squared, downwards in y).
    float gravityModifier = 0;
    // World: particles stay where they were emitted when the emitter moves; local: they move with it.
    bool worldSpace = false;
    int maxParticles = 1000;
    bool unscaledTime = false;
    void SetStartColor(Color color) { startColorMin = startColorMax = color; }
    void Fields(FieldVisitor& v);
};

struct ParticleEmission {
    float rateOverTime = 10;
    float rateOverTimeMultiplier = 1;
    // Particles per unit the emitter moves.
    float rateOverDistance = 0;
    float rateOverDistanceMultiplier = 1;
    std::vector<ParticleBurst> bursts;
    void Fields(FieldVisitor& v);
};

// Where particles appear and which way they leave, in the emitter's space after the shape's own
// position, rotation (Euler degrees) and scale: a point (upwards), a circle on the floor (x and z,
// outwards), a box (upwards) or an edge along x (upwards). Align-to-direction turns each particle to its
// direction of travel.
struct ParticleShape {
    enum class Kind { Point, Circle, Box, Edge };
    Kind kind = Kind::Point;
    float radius = 1;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    bool alignToDirection = false;
    void Fields(FieldVisitor& v);
};

}  // namespace bw::engine
