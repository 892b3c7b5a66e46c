#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/particles/ParticleSettings.h"

namespace bw {

namespace engine {
class FieldVisitor;
class ParticleSystem;
}  // namespace engine

// One authored burst of a module's particle system.
class BurstData {
public:
    BurstData() = default;
    BurstData(float time, float count, int32_t cycle, float interval, float probability)
        : time(time), count(count), cycle(cycle), interval(interval), probability(probability) {}

    float Time() const { return time; }
    float Count() const { return count; }
    int32_t Cycle() const { return cycle; }
    float Interval() const { return interval; }
    float Probability() const { return probability; }

    void Fields(engine::FieldVisitor& v);

private:
    float time = 0;
    float count = 1;
    int32_t cycle = 1;
    float interval = 0.01f;
    float probability = 1;
};

// The authored tuning of one particle system of a module's particles, found by its object's name: its
// placement, emission, bursts and shape, and the records of the systems on its direct children.
class ParticleData {
public:
    ParticleData() = default;
    explicit ParticleData(std::string name) : name(std::move(name)) {}

    void SetTransformParameters(glm::vec3 position, glm::vec3 rotation, glm::vec3 scale);
    void SetEmissionParameters(float rateOverTime, float rateOverDistance, float rateOverDistanceMultiplier,
                               float rateOverTimeMultiplier, const std::vector<BurstData>& bursts);
    void SetShapeParameters(engine::ParticleShape::Kind shapeType, bool alignToDirection, glm::vec3 position,
                            glm::vec3 rotation, glm::vec3 scale);
    void SetChildren(const std::vector<ParticleData>& children);

    const std::string& Name() const { return name; }
    const glm::vec3& LocalPosition() const { return localPosition; }
    // Euler angles in degrees.
    const glm::vec3& LocalRotation() const { return localRotation; }
    const glm::vec3& Scale() const { return scale; }
    const std::vector<ParticleData>& Children() const { return children; }
    float RateOverTime() const { return rateOverTime; }
    float RateOverDistance() const { return rateOverDistance; }
    float RateOverDistanceMultiplier() const { return rateOverDistanceMultiplier; }
    float RateOverTimeMultiplier() const { return rateOverTimeMultiplier; }
    const std::vector<BurstData>& BurstsData() const { return burstsData; }
    engine::ParticleShape::Kind ShapeType() const { return shapeType; }
    const glm::vec3& ShapePosition() const { return shapePosition; }
    const glm::vec3& ShapeRotation() const { return shapeRotation; }
    const glm::vec3& ShapeScale() const { return shapeScale; }
    bool AlignToDirection() const { return alignToDirection; }

    // Tunes the system by the first record named exactly as its object, and, by that record's children,
    // the systems on the object's direct children; nothing without such a record.
    static void Apply(engine::ParticleSystem& system, const std::vector<ParticleData>& records);

    void Fields(engine::FieldVisitor& v);

private:
    std::string name;
    glm::vec3 localPosition{0.0f};
    glm::vec3 localRotation{0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ParticleData> children;
    float rateOverTime = 0;
    float rateOverDistance = 0;
    float rateOverDistanceMultiplier = 1;
    float rateOverTimeMultiplier = 1;
    std::vector<BurstData> burstsData;
    engine::ParticleShape::Kind shapeType = engine::ParticleShape::Kind::Point;
    glm::vec3 shapePosition{0.0f};
    glm::vec3 shapeRotation{0.0f};
    glm::vec3 shapeScale{1.0f};
    bool alignToDirection = false;
};

}  // namespace bw
