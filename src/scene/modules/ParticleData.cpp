/*
 * Holds authored particle settings and copies them onto live particle systems. The setters and
 * Fields fill a tree of records; Apply matches a system to a record by object name, writes
 * transform, emission and shape, then goes down one level of the scene and of the records
 * together. The records themselves are not changed by this.
 */
#include "scene/modules/ParticleData.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/objects/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/NamedEnumField.h"
#include "engine/reflect/VectorField.h"

namespace bw {

void BurstData::Fields(engine::FieldVisitor& v) {
    v("time", time);
    v("count", count);
    v("cycle", cycle);
    v("interval", interval);
    v("probability", probability);
}

// The last parameter is not called scale here, because that would hide the field and the
// assignment would set the parameter to itself.
void ParticleData::SetTransformParameters(glm::vec3 position, glm::vec3 rotation, glm::vec3 newScale) {
    localPosition = position;
    localRotation = rotation;
    scale = newScale;
}

void ParticleData::SetEmissionParameters(float overTime, float overDistance, float overDistanceMultiplier,
                                         float overTimeMultiplier, const std::vector<BurstData>& bursts) {
    rateOverTime = overTime;
    rateOverDistance = overDistance;
    rateOverDistanceMultiplier = overDistanceMultiplier;
    rateOverTimeMultiplier = overTimeMultiplier;
    burstsData = bursts;
}

void ParticleData::SetShapeParameters(engine::ParticleShape::Kind type, bool align, glm::vec3 position,
                                      glm::vec3 rotation, glm::vec3 shapeScaleValue) {
    shapeType = type;
    alignToDirection = align;
    shapePosition = position;
    shapeRotation = rotation;
    shapeScale = shapeScaleValue;
}

// Copies the list with all the records nested in it, so later changes to the caller's list do not
// reach this record.
void ParticleData::SetChildren(const std::vector<ParticleData>& list) {
    children = list;
}

void ParticleData::Fields(engine::FieldVisitor& v) {
    using Kind = engine::ParticleShape::Kind;
    v("name", name);
    v("localPosition", localPosition);
    v("localRotation", localRotation);
    v("scale", scale);
    v("children", children);
    v("rateOverTime", rateOverTime);
    v("rateOverDistance", rateOverDistance);
    v("rateOverDistanceMultiplier", rateOverDistanceMultiplier);
    v("rateOverTimeMultiplier", rateOverTimeMultiplier);
    v("burstsData", burstsData);
    // The shape kind is visited by name instead of by number, so a further kind needs its own
    // entry in this list.
    engine::VisitNamedEnum(
        v, "shapeType", shapeType,
        {{"Point", Kind::Point}, {"Circle", Kind::Circle}, {"Box", Kind::Box}, {"Edge", Kind::Edge}});
    v("shapePosition", shapePosition);
    v("shapeRotation", shapeRotation);
    v("shapeScale", shapeScale);
    v("alignToDirection", alignToDirection);
}

// Names are compared exactly and the search stops at the first match, so a later record of the
// same name has no effect. A system without a record is left as it is, and the walk does not go
// below it.
void ParticleData::Apply(engine::ParticleSystem& system, const std::vector<ParticleData>& records) {
    engine::SceneObject& object = system.Object();
    const ParticleData* record = nullptr;
    for (const ParticleData& candidate : records) {
        if (candidate.name == object.Name()) {
            record = &candidate;
            break;
        }
    }
    if (!record) return;
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(record->localPosition);
    // The record keeps degrees while glm expects radians; the shape's rotation further down is
    // handed over unconverted.
    transform.SetLocalRotation(glm::quat(glm::radians(record->localRotation)));
    transform.SetLocalScale(record->scale);

    engine::ParticleEmission& emission = system.emission;
    emission.rateOverTime = record->rateOverTime;
    emission.rateOverDistance = record->rateOverDistance;
    emission.rateOverDistanceMultiplier = record->rateOverDistanceMultiplier;
    emission.rateOverTimeMultiplier = record->rateOverTimeMultiplier;
    // The old bursts go first, so applying the same record again gives the same list instead of a
    // longer one.
    emission.bursts.clear();
    for (const BurstData& burst : record->burstsData) {
        engine::ParticleBurst made;
        made.time = burst.Time();
        made.cycleCount = burst.Cycle();
        made.repeatInterval = burst.Interval();
        made.probability = burst.Probability();
        // The authored count is a float but the system takes whole particles: 2.5 becomes 3 and -1
        // becomes 0. With 0 as the first argument, max also turns a count that is not a number
        // into 0, which lround could not do.
        made.count = static_cast<int>(std::lround(std::max(0.0f, burst.Count())));
        emission.bursts.push_back(made);
    }
    engine::ParticleShape& shape = system.shape;
    shape.kind = record->shapeType;
    shape.position = record->shapePosition;
    shape.rotation = record->shapeRotation;
    shape.scale = record->shapeScale;
    shape.alignToDirection = record->alignToDirection;

    if (record->children.empty()) return;
    // Each level of records serves one level of objects: a grandchild is tuned only if its parent
    // matched a record that has children of its own. Systems on the same child share its name and
    // so get the same record.
    for (engine::SceneObject* child : object.Children()) {
        for (engine::ParticleSystem* nested : child->GetComponents<engine::ParticleSystem>())
            Apply(*nested, record->children);
    }
}

}  // namespace bw
