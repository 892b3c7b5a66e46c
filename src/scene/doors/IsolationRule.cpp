/*
 * Decides whether a unit may pass a door while a given job is active. Allows lets everything
 * through unless IsIsolating finds that job; otherwise CanOpen checks which side of the door the
 * unit is on, which way it faces and whether its group is permitted in that direction. Inject
 * supplies the schedule, and without it nothing is held back.
 */
#include "scene/doors/IsolationRule.h"

#include <glm/geometric.hpp>

#include "engine/di/Container.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/units/UnitView.h"

namespace bw {
namespace {

// Bodies are flat pictures that their agents never turn: a walking body faces the way it walks, a standing
// one the way its object is turned.
glm::vec3 Facing(const UnitView& unit) {
    if (const engine::NavMeshAgent* agent = unit.Agent()) {
        if (const engine::NavAgent* crowdAgent = agent->Agent()) {
            const glm::vec3 velocity = crowdAgent->Velocity();
            // Squared lengths are compared, which spares a square root: a speed of 0.005 gives
            // 0.000025, below 0.0001, and counts as standing. The velocity is returned
            // unnormalised because the caller uses only the sign of its projection.
            if (velocity.x * velocity.x + velocity.z * velocity.z >
                IsolationRule::MovingSpeed * IsolationRule::MovingSpeed)
                return velocity;
        }
    }
    return unit.Object().GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace

void IsolationRule::Fields(engine::FieldVisitor& v) {
    v("isolationJobId", isolationJobId);
    v("groupCanEnter", groupCanEnter);
    v("groupCanExit", groupCanExit);
}

void IsolationRule::Inject(engine::Container& container) {
    schedule = container.TryResolve<ScheduleController>();
}

bool IsolationRule::IsIsolating() const {
    if (!schedule || !isolationJobId) return false;
    for (const auto& job : schedule->ActiveJobs()) {
        if (job && job->Info().Id() == isolationJobId) return true;
    }
    return false;
}

bool IsolationRule::Allows(const engine::SceneObject& door, const engine::SceneObject& entering) const {
    return !IsIsolating() || CanOpen(door, entering);
}

bool IsolationRule::CanOpen(const engine::SceneObject& door, const engine::SceneObject& entering) const {
    const auto* unit = entering.GetComponentInParent<UnitView>();
    if (!unit) return false;
    const engine::Transform& doorTransform = door.GetTransform();
    const glm::vec3 right = doorTransform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // The sign tells the side: for an unturned door at the origin, a unit at x = -2 gives -2, the
    // entering side. Exactly 0 falls to the exit side.
    const float side = glm::dot(right, entering.GetTransform().Position() - doorTransform.Position());
    const glm::vec3 forward = Facing(*unit);
    const float facing = right.x * forward.x + right.z * forward.z;
    const UnitsGroup* group = unit->GetGroup();
    // Walking towards +x from there gives a positive facing and passes if the group fits; a
    // missing group on either side refuses.
    if (side < 0) return facing > 0 && group && groupCanEnter && *group <= *groupCanEnter;
    return facing <= 0 && group && groupCanExit && *group <= *groupCanExit;
}

}  // namespace bw
