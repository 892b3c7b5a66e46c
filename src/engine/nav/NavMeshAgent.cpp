/*
 * Ties a scene object to one agent of its scene's crowd. Awake creates the agent and keeps only
 * its id, OnEnable and OnDisable switch it on and off, and FollowAgent copies its place back to
 * the transform. After Awake, the scene's navigation is reached through Navigation(), which checks
 * that it still lives, so the calls do nothing once it has ended.
 */
#include "engine/nav/NavMeshAgent.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/nav/SceneNavigation.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

NavMeshAgent::~NavMeshAgent() {
    Release();
}

void NavMeshAgent::Fields(FieldVisitor& v) {
    v("Speed", settings.speed);
    v("AngularSpeed", settings.angularSpeed);
    v("Acceleration", settings.acceleration);
    v("Radius", settings.radius);
    v("Height", settings.height);
    v("StoppingDistance", settings.stoppingDistance);
    v("UpdateRotation", settings.updateRotation);
    v("AreaMask", settings.areaMask);
    v("Avoidance", settings.avoidance);
}

SceneNavigation* NavMeshAgent::Navigation() const {
    return navigation && navigationLife.IsAlive() ? navigation : nullptr;
}

NavAgent* NavMeshAgent::Agent() const {
    SceneNavigation* nav = Navigation();
    return nav ? nav->Crowd().Find(id) : nullptr;
}

NavCrowd* NavMeshAgent::Crowd() const {
    SceneNavigation* nav = Navigation();
    return nav ? &nav->Crowd() : nullptr;
}

void NavMeshAgent::Awake() {
    navigation = &SceneNavigation::Of(Object());
    navigationLife = navigation->Life();
    id = navigation->Crowd().CreateAgent(Object().GetTransform().Position(), settings, false).Id();
    navigation->AddAgent(*this);
}

void NavMeshAgent::OnEnable() {
    // Floors enabled just before (a scene being loaded) are on the mesh the agent is placed on.
    if (SceneNavigation* nav = Navigation()) nav->Mesh().BuildIfDirty();
    if (NavAgent* agent = Agent()) {
        // Warped before it is enabled, so that the agent does not start from where it stood when
        // it was last disabled.
        agent->Warp(Object().GetTransform().Position());
        agent->SetEnabled(true);
    }
}

void NavMeshAgent::OnDisable() {
    if (NavAgent* agent = Agent()) agent->SetEnabled(false);
}

void NavMeshAgent::OnDestroy() {
    Release();
}

// Runs from OnDestroy and again from the destructor; the cleared pointer makes the second run do
// nothing.
void NavMeshAgent::Release() {
    if (SceneNavigation* nav = Navigation()) {
        nav->RemoveAgent(*this);
        nav->Crowd().DestroyAgent(id);
    }
    navigation = nullptr;
}

void NavMeshAgent::FollowAgent() {
    NavAgent* agent = Agent();
    if (!agent || !agent->IsEnabled() || !agent->IsOnNavMesh()) return;
    Transform& transform = Object().GetTransform();
    transform.SetPosition(agent->NextPosition());
    if (agent->UpdateRotation()) {
        // Yaw is in degrees about the vertical axis: 90 turns an object facing +z to face +x.
        transform.SetRotation(glm::angleAxis(glm::radians(agent->Yaw()), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

}  // namespace bw::engine
