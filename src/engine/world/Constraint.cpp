/*
 * Moves an object after its sources. Apply asks the derived class, through Follow, for the pose
 * each source would give, averages these poses by weight, and blends from the rest pose to that
 * average. The derived classes differ in Follow and in which parts of the pose they set. An
 * enabled constraint is listed with the drawn world, which calls Apply; the rest pose is taken at
 * the first Apply that needs it.
 */
#include "engine/world/Constraint.h"

#include <algorithm>

#include "engine/reflect/VectorField.h"
#include "engine/world/DrawnWorld.h"

namespace bw::engine {
namespace {

glm::quat FromEulerDegrees(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

// The offset lists may be shorter than the source list; a source without an entry gets a zero
// offset.
template <class T>
T At(const std::vector<T>& values, size_t index) {
    return index < values.size() ? values[index] : T(0.0f);
}

}  // namespace

void ConstraintSource::Fields(FieldVisitor& v) {
    v("Source", source);
    v("Weight", weight);
}

void Constraint::Fields(FieldVisitor& v) {
    v("Weight", weight);
    v("Active", constraintActive);
    v("Sources", sources);
}

void Constraint::SetActive(bool value) {
    // Only a change from off to on forgets the rest, and the next Apply takes the new one. Setting
    // an active constraint active again keeps the old rest.
    if (value && !constraintActive) restTaken = false;
    constraintActive = value;
}

size_t Constraint::AddSource(SceneObject& source, float sourceWeight) {
    sources.push_back({Handle<SceneObject>(source), sourceWeight});
    return sources.size() - 1;
}

void Constraint::TakeRest() {
    const Transform& own = Object().GetTransform();
    rest = {own.Position(), own.Rotation()};
    restTaken = true;
}

void Constraint::Apply() {
    if (!constraintActive) return;
    if (!restTaken) TakeRest();
    glm::vec3 position{0.0f};
    glm::quat rotation = rest.rotation;
    float total = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        SceneObject* source = sources[i].source.Get();
        const float share = sources[i].weight;
        // Written as a negation so that a weight that is not a number is skipped as well.
        if (!source || !(share > 0)) continue;
        const Pose pose = Follow(i, source->GetTransform());
        total += share;
        // The total equals the share only at the first source counted, whose rotation is taken
        // whole. With weights 1, 1 and 2 the next steps turn by 1/2 and 2/4, which leaves shares
        // of about 1/4, 1/4 and 1/2. The result can depend on the order of the sources.
        position += pose.position * share;
        // A running weighted mean of rotations: each new one takes its share of what came so far.
        rotation = total == share ? pose.rotation : glm::slerp(rotation, pose.rotation, share / total);
    }
    Transform& own = Object().GetTransform();
    const float blend = std::clamp(weight, 0.0f, 1.0f);
    const glm::vec3 followedPosition = total > 0 ? position / total : rest.position;
    const glm::quat followedRotation = total > 0 ? rotation : rest.rotation;
    // The blend starts from the stored rest, not from the current pose, so repeated frames do not
    // add up; at weight 0 the object is put back at its rest each time.
    if (SetsPosition()) own.SetPosition(glm::mix(rest.position, followedPosition, blend));
    if (SetsRotation()) own.SetRotation(glm::slerp(rest.rotation, followedRotation, blend));
}

void Constraint::OnEnable() {
    if (DrawnWorld* drawn = DrawnWorld::Of(*this)) listed = drawn->Constraints().Add(*this);
}

// This ends the listing but keeps the rest, so enabling the component again goes on from the old
// one.
void Constraint::OnDisable() {
    listed.Reset();
}

void PositionConstraint::Fields(FieldVisitor& v) {
    Constraint::Fields(v);
    v("Offset", offset);
}

Constraint::Pose PositionConstraint::Follow(size_t, const Transform& source) const {
    return {source.Position() + offset, {1, 0, 0, 0}};
}

void RotationConstraint::Fields(FieldVisitor& v) {
    Constraint::Fields(v);
    v("Offset", offset);
}

Constraint::Pose RotationConstraint::Follow(size_t, const Transform& source) const {
    return {{0, 0, 0}, source.Rotation() * FromEulerDegrees(offset)};
}

void ParentConstraint::SetTranslationOffset(size_t index, const glm::vec3& value) {
    // A gap is filled with zeros: setting index 2 on an empty list also makes entries 0 and 1.
    if (translationOffsets.size() <= index) translationOffsets.resize(index + 1, glm::vec3(0.0f));
    translationOffsets[index] = value;
}

void ParentConstraint::SetRotationOffset(size_t index, const glm::vec3& eulerDegrees) {
    if (rotationOffsets.size() <= index) rotationOffsets.resize(index + 1, glm::vec3(0.0f));
    rotationOffsets[index] = eulerDegrees;
}

void ParentConstraint::Fields(FieldVisitor& v) {
    Constraint::Fields(v);
    v("TranslationOffsets", translationOffsets);
    v("RotationOffsets", rotationOffsets);
}

Constraint::Pose ParentConstraint::Follow(size_t index, const Transform& source) const {
    const glm::vec3 position(source.LocalToWorld() * glm::vec4(At(translationOffsets, index), 1));
    // The offset stands on the right of the product, so it turns about the source's own axes.
    return {position, source.Rotation() * FromEulerDegrees(At(rotationOffsets, index))};
}

}  // namespace bw::engine
