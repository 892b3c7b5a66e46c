#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshQuery.h"
#include "engine/objects/Lifetime.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace bw::engine {

class NavMesh;

struct NavCrowdSettings {
    int maxAgents = 512;
    // The largest agent radius the crowd's neighbour search is sized for.
    float maxAgentRadius = 1.0f;
};

// The agents walking one navigation mesh, on DetourCrowd: paths computed over several steps, steering,
// avoidance of each other and of walls. Step advances them by a time step (the frame loop drives it). A
// rebuild of the mesh puts every agent back on the new mesh and asks its destination again. The mesh must
// outlive the crowd. Main thread only.
class NavCrowd {
public:
    explicit NavCrowd(NavMesh& mesh, NavCrowdSettings settings = {});
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;
    ~NavCrowd();

    NavAgent& CreateAgent(glm::vec3 position, const NavAgentSettings& settings, bool enabled = true);
    void DestroyAgent(NavAgentId id);
    // The agent of that id, or null when it was destroyed.
    NavAgent* Find(NavAgentId id);
    size_t AgentCount() const { return agents.size(); }

    void Step(float deltaTime);

    const NavMesh& Mesh() const { return mesh; }
    // Ends when the crowd is destroyed: routines that outlive a scene check it before they touch agents.
    LifetimeRef Life() const { return life.Ref(); }
    NavMeshQuery& Query() { return query; }

private:
    friend class NavAgent;

    void Rebuild();
    // Lets the agents at rest skip the avoidance of this step.
    void HoldAtRest();
    bool Place(NavAgent& agent);
    // The crowd filter slot of an area mask (filters are shared by agents of the same mask).
    unsigned char FilterIndex(NavAreaMask mask);
    // The nearest polygon to a point within an agent-sized box.
    bool Locate(glm::vec3 point, NavAreaMask mask, uint32_t& polygon, glm::vec3& onMesh);

    NavMesh& mesh;
    NavCrowdSettings settings;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> detourQuery;
    NavMeshQuery query;
    std::map<NavAgentId, std::unique_ptr<NavAgent>> agents;
    std::vector<NavAreaMask> filterMasks;
    NavAgentId nextId = 1;
    uint64_t stepCount = 0;
    bool ready = false;
    Subscription rebuilt;
    // Last, so that it ends first.
    Lifetime life;
};

}  // namespace bw::engine
