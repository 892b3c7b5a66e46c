/*
 * Runs a wandering loop as a small state machine advanced by Update. Reposition picks a target and
 * WalkTo sends the agent there; on arrival the character stays for a while, and StayOver by
 * default calls Reposition again. The base Start only readies the agent, so a character stands
 * idle until something calls Reposition or WalkTo, as ManagerView does in its own Start.
 */
#include "scene/units/WanderingCharacter.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "scene/ModuleView.h"
#include "scene/SceneryRandom.h"

namespace bw {

void WanderingCharacter::Fields(engine::FieldVisitor& v) {
    v("points", points);
    v("minStayInterval", minStayInterval);
    v("maxStayInterval", maxStayInterval);
    v("rotationSpeed", rotationSpeed);
}

void WanderingCharacter::Inject(engine::Container& container) {
    module = container.TryResolve<ModuleView>();
}

void WanderingCharacter::Start() {
    navAgent = GetComponent<engine::NavMeshAgent>();
    // The agent joins the floor where the character was put, not where its template stood.
    if (engine::NavMeshAgent* agent = navAgent.Get()) {
        agent->SetEnabled(false);
        agent->SetEnabled(true);
    }
}

engine::NavAgent* WanderingCharacter::Agent() const {
    engine::NavMeshAgent* agent = navAgent.Get();
    return agent ? agent->Agent() : nullptr;
}

engine::Animator* WanderingCharacter::Animator() const {
    if (auto* own = GetComponent<engine::Animator>()) return own;
    return Object().GetComponentInChildren<engine::Animator>();
}

void WanderingCharacter::SetBool(const char* parameter, bool value) {
    if (engine::Animator* animator = Animator()) animator->SetBool(parameter, value);
}

void WanderingCharacter::Reposition() {
    StopRoutine();
    // The fallback target is where the character stands: with no usable module or point it makes a
    // walk of no length, stays, and then draws again.
    glm::vec3 next = Object().GetTransform().Position();
    if (module && !module->IsDestroying()) {
        next = module->GetFreeFloorPoint();
    } else if (!points.empty()) {
        engine::SceneObject* point = points[SceneryRandom::Range(0, static_cast<int>(points.size()))].Get();
        if (point) next = point->GetTransform().Position();
    }
    WalkTo(next, -1);
}

void WanderingCharacter::WalkTo(glm::vec3 destination, float stayAfter) {
    target = destination;
    stay = stayAfter;
    if (engine::NavAgent* agent = Agent()) {
        agent->SetDestination(destination);
        // The previous arrival left the agent stopped, so it has to be released for each new walk.
        agent->SetStopped(false);
    }
    SetBool(WalkParameter, true);
    state = State::Walking;
    // Zero makes the next Update check for arrival at once instead of after a full interval.
    nextCheck = 0;
}

bool WanderingCharacter::HasArrived(const engine::NavAgent& agent) const {
    return agent.RemainingDistance() <= agent.StoppingDistance();
}

void WanderingCharacter::Update() {
    if (state == State::Idle) return;
    engine::NavAgent* agent = Agent();
    if (!agent) {
        // Without an agent the loop ends in Idle, and Update does not restart it.
        StopRoutine();
        return;
    }
    const auto delta = static_cast<float>(GetWorld().Loop().GetTime().Delta());
    if (state == State::Staying) {
        stayLeft -= delta;
        if (stayLeft <= 0) StayOver();
        return;
    }
    Turn(*agent, delta);
    // Turning runs every frame, the rest only when the interval has run out. With frames of 0.04 s
    // the counter goes 0.06, 0.02, -0.02, so the check falls on every third frame.
    nextCheck -= delta;
    if (nextCheck > 0) return;
    nextCheck = CheckInterval;
    Tick(*agent);
    // While a path is still being computed, the remaining distance does not yet prove an arrival.
    if (!HasArrived(*agent) || agent->PathPending()) return;
    agent->SetStopped(true);
    SetBool(WalkParameter, false);
    // Only a negative stay draws a random one; 0 is kept and ends on the next Update.
    stayLeft = stay >= 0 ? stay : SceneryRandom::Range(minStayInterval, maxStayInterval);
    state = State::Staying;
}

void WanderingCharacter::Turn(engine::NavAgent& agent, float delta) {
    engine::Transform& transform = Object().GetTransform();
    glm::vec3 direction = agent.SteeringTarget() - transform.Position();
    direction.y = 0;
    // A target straight above, below or at the character gives no heading, and normalizing a zero
    // vector would yield NaN.
    if (glm::length(direction) <= 0.00001f) return;
    direction = glm::normalize(direction);
    // Yaw is measured from +Z: a direction of (1, 0, 0) gives a quarter turn about the vertical
    // axis.
    const float yaw = std::atan2(direction.x, direction.z);
    const glm::quat wanted = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    // Covers a share of the remaining angle: at speed 5 a 0.02 s frame turns a tenth of it, and
    // frames of 0.2 s or more turn all the way without overshooting.
    transform.SetRotation(
        glm::slerp(transform.Rotation(), wanted, std::clamp(delta * rotationSpeed, 0.0f, 1.0f)));
}

void ManagerView::Start() {
    WanderingCharacter::Start();
    // Must follow the base Start, which finds the agent that the first walk needs.
    Reposition();
}

}  // namespace bw
