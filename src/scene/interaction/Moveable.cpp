/*
 * Decides which carry between two end nodes an actor may begin, reading progress from object
 * positions instead of a stored flag. A directed start notes the wanted way in `asked`, and the
 * general start then consults Offers, which filters activities by that way.
 */
#include "scene/interaction/Moveable.h"

#include <glm/geometric.hpp>

#include "engine/objects/SceneObject.h"

namespace bw {

namespace {

bool SamePoint(const engine::SceneObject& a, const engine::SceneObject& b) {
    const glm::vec3 d = a.GetTransform().Position() - b.GetTransform().Position();
    // Compares squared lengths to avoid a root: points 0.00002 apart give 4e-10, above the 1e-10
    // limit, so they differ.
    return glm::dot(d, d) < Moveable::SamePointSquared;
}

}  // namespace

void MoveableActionInfo::Fields(engine::FieldVisitor& v) {
    ActionInfo::Fields(v);
    v("object", object);
    v("from", from);
    v("to", to);
    v("speed", speed);
    v("threshold", threshold);
}

Moveable::Moveable() = default;
Moveable::~Moveable() = default;

bool Moveable::IsDelivered() const {
    for (const MoveableActionInfo& activity : activities) {
        const engine::SceneObject* object = activity.object.Get();
        const engine::SceneObject* to = activity.to.Get();
        // An unresolved object or end counts as undelivered, while an empty activity list counts
        // as delivered.
        if (!object || !to || !SamePoint(*object, *to)) return false;
    }
    return true;
}

bool Moveable::Offers(const MoveableActionInfo& activity, IActorView& actor) const {
    if (!Interactable::Offers(activity, actor)) return false;
    if (!asked) return true;
    // With `back` set, the carry runs from `to` towards `from`.
    const engine::SceneObject* source = (*asked ? activity.to : activity.from).Get();
    const engine::SceneObject* target = (*asked ? activity.from : activity.to).Get();
    const engine::SceneObject* object = activity.object.Get();
    return source && target && object && source->ActiveInHierarchy() && target->ActiveInHierarchy() &&
           !SamePoint(*object, *target);
}

bool Moveable::TryStartAction(IActorView& actor, bool back, std::shared_ptr<MoveableAction>& action) {
    asked = back;
    const bool started = TryStartAction(actor, Picking::Fast, action);
    // Cleared so that later undirected starts skip the direction checks in Offers.
    asked.reset();
    return started;
}

std::unique_ptr<MoveableAction> Moveable::CreateAction(MoveableActionInfo& activity, IActorView& actor) {
    return std::make_unique<MoveableAction>(activity, *this, actor);
}

}  // namespace bw
