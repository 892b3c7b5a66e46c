#include "engine/nav/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/nav/DetourFilter.h"
#include "engine/nav/NavMesh.h"

namespace bw::engine {

namespace {

constexpr int QueryNodes = 2048;

// Avoidance qualities as DetourCrowd's sampling patterns, from coarse to fine.
void SetAvoidanceQualities(dtCrowd& crowd) {
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    crowd.setObstacleAvoidanceParams(0, &params);
    params.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(1, &params);
    params.adaptiveDivs = 7;
    params.adaptiveDepth = 3;
    crowd.setObstacleAvoidanceParams(2, &params);
}

}  // namespace

NavCrowd::NavCrowd(NavMesh& mesh, NavCrowdSettings settings)
    : mesh(mesh),
      settings(settings),
      crowd(dtAllocCrowd(), dtFreeCrowd),
      detourQuery(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      query(mesh) {
    rebuilt = mesh.OnRebuilt().Connect([this] { Rebuild(); });
    Rebuild();
}

NavCrowd::~NavCrowd() = default;

NavAgent& NavCrowd::CreateAgent(glm::vec3 position, const NavAgentSettings& agentSettings, bool enabled) {
    const NavAgentId id = nextId++;
    auto& agent =
        *agents.emplace(id, std::make_unique<NavAgent>(*this, id, position, agentSettings)).first->second;
    if (enabled) agent.SetEnabled(true);
    return agent;
}

void NavCrowd::DestroyAgent(NavAgentId id) {
    auto it = agents.find(id);
    if (it == agents.end()) return;
    if (it->second->slot >= 0) crowd->removeAgent(it->second->slot);
    agents.erase(it);
}

NavAgent* NavCrowd::Find(NavAgentId id) {
    auto it = agents.find(id);
    return it == agents.end() ? nullptr : it->second.get();
}

void NavCrowd::Step(float deltaTime) {
    // A part changed since the last step: the new mesh is in place before anyone walks on.
    if (mesh.IsDirty()) mesh.Build();
    if (!ready || !(deltaTime > 0.0f)) return;
    HoldAtRest();
    crowd->update(deltaTime, nullptr);
    ++stepCount;
    for (auto& [id, agent] : agents) {
        if (agent->slot >= 0) agent->AfterStep(deltaTime);
    }
}

void NavCrowd::HoldAtRest() {
    // Sampling velocities round the neighbours is most of a crowd's step. An agent at rest wants no speed
    // and no velocity (one that stands at its end or is stopped has a top speed of 0, which the step turns
    // into a wanted velocity of 0; one without a path keeps both at 0 until it is given one), so every
    // sample would be 0 and its new velocity is 0 without any: it skips the sampling. It stays in the
    // crowd, where the others steer round it and push it aside as before.
    for (auto& [id, agent] : agents) {
        if (agent->slot < 0 || !agent->Avoids()) continue;
        dtCrowdAgent& state = *crowd->getEditableAgent(agent->slot);
        bool still = false;
        if (state.targetState == DT_CROWDAGENT_TARGET_NONE) {
            still = state.desiredSpeed == 0.0f && state.dvel[0] == 0.0f && state.dvel[1] == 0.0f &&
                    state.dvel[2] == 0.0f;
        } else if (state.targetState != DT_CROWDAGENT_TARGET_VELOCITY) {
            still = state.params.maxSpeed == 0.0f;
        }
        if (still) {
            state.params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
        } else {
            state.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        }
    }
}

void NavCrowd::Rebuild() {
    for (auto& [id, agent] : agents) {
        if (agent->slot < 0) continue;
        const float* npos = crowd->getAgent(agent->slot)->npos;
        agent->position = {npos[0], npos[1], npos[2]};
        agent->slot = -1;
    }
    ready = false;
    filterMasks.clear();
    if (!mesh.IsReady()) return;
    if (!crowd->init(settings.maxAgents, settings.maxAgentRadius, mesh.Detour()) ||
        dtStatusFailed(detourQuery->init(mesh.Detour(), QueryNodes))) {
        Log::Error("Navigation crowd could not start on the mesh", "NavCrowd");
        return;
    }
    SetAvoidanceQualities(*crowd);
    ready = true;
    for (auto& [id, agent] : agents) {
        if (!agent->enabled || !Place(*agent)) continue;
        if (agent->wantsDestination) agent->SetDestination(agent->destination);
    }
}

bool NavCrowd::Place(NavAgent& agent) {
    if (!ready) return false;
    uint32_t polygon = 0;
    glm::vec3 onMesh;
    if (!Locate(agent.position, agent.settings.areaMask, polygon, onMesh)) return false;
    dtCrowdAgentParams params{};
    agent.FillParameters(params);
    const int slot = crowd->addAgent(&onMesh.x, &params);
    if (slot < 0) {
        Log::Error("Navigation crowd is full", "NavCrowd");
        return false;
    }
    agent.slot = slot;
    agent.position = onMesh;
    agent.arrived = false;
    agent.cachedStep = UINT64_MAX;
    return true;
}

unsigned char NavCrowd::FilterIndex(NavAreaMask mask) {
    auto it = std::find(filterMasks.begin(), filterMasks.end(), mask);
    if (it != filterMasks.end()) return static_cast<unsigned char>(it - filterMasks.begin());
    if (filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Error("Too many different area masks in one navigation crowd", "NavCrowd");
        return 0;
    }
    filterMasks.push_back(mask);
    const auto index = static_cast<int>(filterMasks.size() - 1);
    crowd->getEditableFilter(index)->setIncludeFlags(static_cast<unsigned short>(mask & 0xFFFFu));
    crowd->getEditableFilter(index)->setExcludeFlags(0);
    return static_cast<unsigned char>(index);
}

bool NavCrowd::Locate(glm::vec3 point, NavAreaMask mask, uint32_t& polygon, glm::vec3& onMesh) {
    if (!ready) return false;
    const dtQueryFilter filter = DetourFilter(mask);
    const float extents[3] = {std::max(1.0f, settings.maxAgentRadius * 2.0f), mesh.Settings().agentHeight,
                              std::max(1.0f, settings.maxAgentRadius * 2.0f)};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(detourQuery->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || ref == 0) {
        return false;
    }
    polygon = ref;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    return true;
}

}  // namespace bw::engine
