#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/objects/ISceneSystem.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {

class NavMeshAgent;
class SceneObject;

// The navigation of one scene: its mesh, made of the parts its objects contribute (NavMeshSurface,
// NavMeshObstacle), and the crowd of its agents (NavMeshAgent). In every frame's update, before the
// components and the tasks, it rebuilds the mesh when a part changed, steps the crowd by the frame's time
// and puts each agent's object where its agent is.
class SceneNavigation final : public ISceneSystem {
public:
    explicit SceneNavigation(FrameLoop& loop, NavMeshSettings settings = {});
    SceneNavigation(const SceneNavigation&) = delete;
    SceneNavigation& operator=(const SceneNavigation&) = delete;
    ~SceneNavigation() override;

    // The navigation of the object's scene, made with the default settings on first use.
    static SceneNavigation& Of(const SceneObject& object);

    NavMesh& Mesh() { return mesh; }
    NavCrowd& Crowd() { return crowd; }
    NavMeshQuery& Query() { return crowd.Query(); }
    // Ends with the scene: components that outlive it (moved to another scene) check it.
    LifetimeRef Life() const { return life.Ref(); }

    NavPartId Add(const NavFloor& floor) { return mesh.AddFloor(floor); }
    NavPartId Add(const NavObstacle& obstacle) { return mesh.AddObstacle(obstacle); }
    void Update(NavPartId id, const NavFloor& floor) { mesh.UpdateFloor(id, floor); }
    void Update(NavPartId id, const NavObstacle& obstacle) { mesh.UpdateObstacle(id, obstacle); }
    void Remove(NavPartId id) { mesh.Remove(id); }

    void AddAgent(NavMeshAgent& agent) { agents.push_back(&agent); }
    void RemoveAgent(NavMeshAgent& agent) { std::erase(agents, &agent); }

    void Step(float deltaTime);

private:
    NavMesh mesh;
    NavCrowd crowd;
    std::vector<NavMeshAgent*> agents;
    Subscription frame;
    // Last, so that it ends first.
    Lifetime life;
};

}  // namespace bw::engine
