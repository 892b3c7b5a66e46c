/*
 * Makes a scene's navigation the first time an object asks for it and advances it from a
 * frame-loop callback placed one order step before the scene's.
 */
#include "engine/nav/SceneNavigation.h"

#include <memory>

#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"

namespace bw::engine {

SceneNavigation::SceneNavigation(FrameLoop& loop, NavMeshSettings settings) : mesh(settings), crowd(mesh) {
    frame = loop.Add(
        Phase::Update, [this, &loop] { Step(static_cast<float>(loop.GetTime().Delta())); },
        PhaseOrder::Scene - 1);
}

SceneNavigation::~SceneNavigation() = default;

SceneNavigation& SceneNavigation::Of(const SceneObject& object) {
    Scene& scene = object.GetScene();
    if (auto* existing = scene.FindSystem<SceneNavigation>()) return *existing;
    return scene.AddSystem(std::make_unique<SceneNavigation>(object.GetWorld().Loop()));
}

void SceneNavigation::Step(float deltaTime) {
    // The crowd has to step on the mesh of this frame, and the agents come last so that they
    // follow the positions of this step.
    mesh.BuildIfDirty();
    crowd.Step(deltaTime);
    for (NavMeshAgent* agent : agents) agent->FollowAgent();
}

}  // namespace bw::engine
