/*
 * Steers one walker through its slot in a DetourCrowd. Setters store a setting and push the whole
 * parameter set to the crowd; a negative slot means the agent is not in the crowd, and then most
 * calls do nothing or fail. SetDestination asks the crowd to search for a path, while SetPath
 * installs a finished one directly. AfterStep then judges arrival from the remaining distance and
 * turns the agent towards its velocity. The flags for stopped, arrived and final approach feed
 * back into the parameters, so a change to them must be followed by a push.
 */
#include "engine/nav/NavAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathQueue.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/log/Log.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace bw::engine {

namespace {

// An agent without stopping distance counts as arrived this close to its end, and then takes the last
// bit at once: DetourCrowd slows down ever more near the end and would never quite get there.
constexpr float ArrivalTolerance = 0.05f;
// An agent that stands at its end walks again when pushed this much farther away.
constexpr float ResumeMargin = 0.25f;
// Sizes the corner buffers on the stack, three floats each; a straight path with more corners is
// cut here.
constexpr int MaxCorners = 256;

// Brings an angle into the half turn either side of zero: 190 becomes 10 after the modulo and then
// -170; -190 leaves -10, is lifted to 350 and ends as 170.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees - 180.0f;
}

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

NavAgent::NavAgent(NavCrowd& crowd, NavAgentId id, glm::vec3 position, const NavAgentSettings& settings)
    : crowd(crowd), id(id), settings(settings), position(position), destination(position) {}

void NavAgent::FillParameters(dtCrowdAgentParams& params) {
    params.radius = settings.radius;
    params.height = settings.height;
    params.maxAcceleration = settings.acceleration;
    // A limit of zero holds the agent in place while the crowd keeps its path, so it can go on
    // later without a new search.
    params.maxSpeed = (stopped || arrived) ? 0.0f : settings.speed;
    // Ranges grow with the agent: a radius of 0.5 looks 6 units around for neighbours and walls,
    // and 15 ahead for shortcuts.
    params.collisionQueryRange = settings.radius * 12.0f;
    params.pathOptimizationRange = settings.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (Avoids()) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // An index into the crowd's table of avoidance settings; it has no effect for None, as the
    // avoidance flag is then not set.
    params.obstacleAvoidanceType =
        settings.avoidance == NavAvoidance::High ? 2 : (settings.avoidance == NavAvoidance::Medium ? 1 : 0);
    params.queryFilterType = crowd.FilterIndex(settings.areaMask);
    params.userData = nullptr;
}

bool NavAgent::Avoids() const {
    // Avoidance and separation keep walkers apart, but they also steer round those who already stand at
    // their ends and so can keep an agent from the last bit of its own way: it walks that bit straight.
    return settings.avoidance != NavAvoidance::None && !finalApproach;
}

void NavAgent::PushParameters() {
    // Off the mesh the change is only kept in the settings.
    if (slot < 0) return;
    dtCrowdAgentParams params{};
    FillParameters(params);
    // The crowd replaces the complete parameter struct, which is why it is filled anew even for
    // one changed value.
    crowd.crowd->updateAgentParameters(slot, &params);
}

void NavAgent::SetSpeed(float speed) {
    settings.speed = speed;
    PushParameters();
}

void NavAgent::SetAcceleration(float acceleration) {
    settings.acceleration = acceleration;
    PushParameters();
}

void NavAgent::SetRadius(float radius) {
    settings.radius = radius;
    PushParameters();
}

void NavAgent::SetAreaMask(NavAreaMask mask) {
    settings.areaMask = mask;
    PushParameters();
}

bool NavAgent::SetEnabled(bool enable) {
    // Repeating the current state does nothing: enabling an agent that found no place before does
    // not try again, it only reports whether the agent is on the mesh.
    if (enable == enabled) return !enabled || IsOnNavMesh();
    enabled = enable;
    if (!enable) {
        if (slot >= 0) {
            // Must be read before the slot goes, as the crowd holds the current position until
            // then.
            position = NextPosition();
            crowd.crowd->removeAgent(slot);
            slot = -1;
        }
        wantsDestination = false;
        arrived = false;
        return true;
    }
    if (crowd.Place(*this)) return true;
    Log::Warning("Navigation agent is not close enough to the navigation mesh", "NavAgent");
    return false;
}

void NavAgent::SetStopped(bool stop) {
    stopped = stop;
    PushParameters();
}

glm::vec3 NavAgent::NextPosition() const {
    return slot >= 0 ? ToVec(crowd.crowd->getAgent(slot)->npos) : position;
}

glm::vec3 NavAgent::Forward() const {
    // Yaw 0 looks along +Z and yaw 90 along +X, matching the atan2 in AfterStep.
    const float radians = glm::radians(yaw);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

glm::vec3 NavAgent::Velocity() const {
    return slot >= 0 ? ToVec(crowd.crowd->getAgent(slot)->vel) : glm::vec3(0.0f);
}

glm::vec3 NavAgent::SteeringTarget() const {
    if (slot < 0) return position;
    const dtCrowdAgent* agent = crowd.crowd->getAgent(slot);
    return agent->ncorners > 0 ? ToVec(agent->cornerVerts) : ToVec(agent->npos);
}

bool NavAgent::SetDestination(glm::vec3 target) {
    if (slot < 0) return false;
    uint32_t polygon = 0;
    glm::vec3 onMesh;
    // Both checks come before any change, so a refused target leaves the earlier destination and
    // its path as they were.
    if (!crowd.Locate(target, settings.areaMask, polygon, onMesh)) return false;
    if (!crowd.crowd->requestMoveTarget(slot, polygon, &onMesh.x)) return false;
    // Keeps the point asked for, while the crowd walks to the nearby point on the mesh.
    destination = target;
    wantsDestination = true;
    arrived = false;
    // Marks the cached distance as stale, since it belongs to the former path.
    cachedStep = UINT64_MAX;
    // Comes after arrived is cleared; otherwise the speed limit would stay at zero and the agent
    // would not set off.
    PushParameters();
    return true;
}

// Covers the states between a request and its result. A failed or absent target is neither pending
// nor a path.
bool NavAgent::PathPending() const {
    if (slot < 0) return false;
    const unsigned char state = crowd.crowd->getAgent(slot)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavAgent::HasPath() const {
    return slot >= 0 && crowd.crowd->getAgent(slot)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavPathStatus NavAgent::PathStatus() const {
    if (!HasPath()) return NavPathStatus::Invalid;
    return crowd.crowd->getAgent(slot)->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

// Pulls the corridor of polygons into corner points, the first being the agent's own position.
// Needs a valid slot; gives 0 when the query fails.
int NavAgent::StraightPath(float* corners, int maxCorners) const {
    const dtCrowdAgent* agent = crowd.crowd->getAgent(slot);
    int count = 0;
    const dtPolyRef* polygons = agent->corridor.getPath();
    if (dtStatusFailed(crowd.detourQuery->findStraightPath(agent->npos, agent->corridor.getTarget(), polygons,
                                                           agent->corridor.getPathCount(), corners, nullptr,
                                                           nullptr, &count, maxCorners))) {
        return 0;
    }
    return count;
}

float NavAgent::RemainingDistance() const {
    // Infinity keeps a caller that compares with a threshold from taking a search under way for an
    // arrival.
    if (PathPending()) return std::numeric_limits<float>::infinity();
    if (!HasPath()) return 0.0f;
    // It took the last bit of its way at once on arrival.
    if (arrived && settings.stoppingDistance < ArrivalTolerance) return 0.0f;
    // Several reads between two crowd steps cost one calculation; whatever changes the path or
    // position in between must reset cachedStep.
    if (cachedStep == crowd.stepCount) return cachedRemaining;

    const dtCrowdAgent* agent = crowd.crowd->getAgent(slot);
    float remaining = 0.0f;
    const int known = agent->ncorners;
    if (known > 0 && (agent->cornerFlags[known - 1] & DT_STRAIGHTPATH_END)) {
        // The corners the crowd keeps already reach the end.
        glm::vec3 from = ToVec(agent->npos);
        // Sums the legs: from (0,0,0) over (3,0,0) to (3,0,4) gives 3 + 4 = 7.
        for (int i = 0; i < known; ++i) {
            const glm::vec3 corner = ToVec(agent->cornerVerts + i * 3);
            remaining += glm::distance(from, corner);
            from = corner;
        }
    } else {
        // The crowd keeps only the next few corners; when the end is not among them, the whole
        // corridor is measured.
        float corners[MaxCorners * 3];
        const int count = StraightPath(corners, MaxCorners);
        // Without corners the direct distance stands in, which is never longer than the real way.
        if (count == 0) remaining = glm::distance(ToVec(agent->npos), ToVec(agent->corridor.getTarget()));
        for (int i = 1; i < count; ++i)
            remaining += glm::distance(ToVec(corners + (i - 1) * 3), ToVec(corners + i * 3));
    }
    cachedRemaining = remaining;
    cachedStep = crowd.stepCount;
    return remaining;
}

bool NavAgent::CalculatePath(glm::vec3 target, NavPath& path) const {
    if (slot < 0) {
        path.Clear();
        return false;
    }
    // Only calculates, from the current position and with the agent's own areas; the path being
    // walked does not change.
    return crowd.query.CalculatePath(NextPosition(), target, settings.areaMask, path);
}

bool NavAgent::SetPath(const NavPath& path) {
    // Polygon references belong to the mesh version they were computed on, so a path from another
    // version is refused. The corridor copies the polygons into a buffer of fixed size, hence the
    // bound on their count.
    if (slot < 0 || path.status == NavPathStatus::Invalid || path.polygons.empty() || path.corners.empty() ||
        path.meshVersion != crowd.mesh.Version() || path.polygons.size() > NavMeshQuery::MaxPathPolygons) {
        return false;
    }
    dtCrowdAgent* agent = crowd.crowd->getEditableAgent(slot);
    const dtPolyRef first = path.polygons.front();
    if (first != agent->corridor.getFirstPoly()) {
        // A path computed from the agent's position may start in a neighbouring polygon when the agent
        // stands on their shared edge; any other start is somewhere else.
        float closest[3];
        bool over = false;
        // Compares squared distance on the ground plane, ignoring height: 1e-4 allows 0.01 units.
        if (dtStatusFailed(crowd.detourQuery->closestPointOnPoly(first, agent->npos, closest, &over)) ||
            dtVdist2DSqr(closest, agent->npos) > 1e-4f) {
            return false;
        }
    }
    const glm::vec3 end = path.corners.back();
    // The reset sets the corridor's start position, which setCorridor does not touch, so it has to
    // come first.
    agent->corridor.reset(first, agent->npos);
    agent->corridor.setCorridor(&end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    agent->boundary.reset();
    agent->partial = path.status == NavPathStatus::Partial;
    // From here on the agent gets the state the crowd itself would leave after a finished search,
    // with no queued request and no replanning due.
    agent->targetState = DT_CROWDAGENT_TARGET_VALID;
    agent->targetRef = path.polygons.back();
    dtVcopy(agent->targetPos, &end.x);
    agent->targetPathqRef = DT_PATHQ_INVALID;
    agent->targetReplan = false;
    agent->targetReplanTime = 0.0f;
    // The old corners lead along the former path; with none kept, the distance is measured from
    // the new corridor.
    agent->ncorners = 0;
    destination = end;
    wantsDestination = true;
    arrived = false;
    cachedStep = UINT64_MAX;
    PushParameters();
    return true;
}

NavPath NavAgent::Path() const {
    NavPath path;
    if (!HasPath()) return path;
    float corners[MaxCorners * 3];
    const int count = StraightPath(corners, MaxCorners);
    for (int i = 0; i < count; ++i) path.corners.push_back(ToVec(corners + i * 3));
    const dtCrowdAgent* agent = crowd.crowd->getAgent(slot);
    path.polygons.assign(agent->corridor.getPath(),
                         agent->corridor.getPath() + agent->corridor.getPathCount());
    path.status = PathStatus();
    // Lets SetPath refuse this path once the mesh has changed.
    path.meshVersion = crowd.mesh.Version();
    return path;
}

size_t NavAgent::GetPathCorners(std::span<glm::vec3> out) const {
    if (!HasPath()) return 0;
    float corners[MaxCorners * 3];
    // Calculated in full and then cut to the caller's span: room for two gives the agent's
    // position and the next corner.
    const int count = std::min(StraightPath(corners, MaxCorners), static_cast<int>(out.size()));
    for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = ToVec(corners + i * 3);
    return static_cast<size_t>(count);
}

void NavAgent::ResetPath() {
    if (slot >= 0) crowd.crowd->resetMoveTarget(slot);
    wantsDestination = false;
    arrived = false;
    destination = NextPosition();
    cachedStep = UINT64_MAX;
    PushParameters();
}

bool NavAgent::Warp(glm::vec3 target) {
    if (!enabled) {
        // A disabled agent takes the point as it is, without looking for the mesh.
        position = destination = target;
        return true;
    }
    uint32_t polygon = 0;
    glm::vec3 onMesh;
    // Checked before the slot is given up, so a target off the mesh leaves the agent walking as
    // before.
    if (!crowd.Locate(target, settings.areaMask, polygon, onMesh)) return false;
    if (slot >= 0) {
        // Leaving the slot discards the crowd's path and velocity for the agent, so nothing
        // carries over to the new place.
        crowd.crowd->removeAgent(slot);
        slot = -1;
    }
    position = destination = onMesh;
    wantsDestination = false;
    return crowd.Place(*this);
}

void NavAgent::Move(glm::vec3 offset) {
    if (slot < 0) return;
    dtCrowdAgent* agent = crowd.crowd->getEditableAgent(slot);
    const glm::vec3 target = ToVec(agent->npos) + offset;
    // Slides along the mesh surface within the allowed areas, so an offset through a wall ends at
    // the wall. The result is then copied back, which keeps position and corridor in agreement.
    agent->corridor.movePosition(&target.x, crowd.detourQuery.get(),
                                 crowd.crowd->getFilter(agent->params.queryFilterType));
    dtVcopy(agent->npos, agent->corridor.getPos());
    agent->ncorners = 0;
    cachedStep = UINT64_MAX;
}

// Needs a valid slot, as the agent is fetched without a check.
void NavAgent::AfterStep(float deltaTime) {
    dtCrowdAgent* agent = crowd.crowd->getEditableAgent(slot);
    if (HasPath()) {
        const float remaining = RemainingDistance();
        const bool near = remaining < settings.radius * 2.0f;
        // Within two radii of the end avoidance goes off; parameters are pushed only when this
        // flips, not at each step.
        if (near != finalApproach) {
            finalApproach = near;
            PushParameters();
        }
        // A stopping distance of 2 arrives at 2 and resumes only beyond 2.25, so small pushes do
        // not make the agent start and stop in turn.
        const float threshold = std::max(settings.stoppingDistance, ArrivalTolerance);
        if (!arrived && remaining <= threshold) {
            arrived = true;
            if (settings.stoppingDistance < ArrivalTolerance) {
                agent->corridor.movePosition(agent->corridor.getTarget(), crowd.detourQuery.get(),
                                             crowd.crowd->getFilter(agent->params.queryFilterType));
                dtVcopy(agent->npos, agent->corridor.getPos());
                agent->ncorners = 0;
                cachedStep = UINT64_MAX;
            }
            // The zero speed limit alone would let it brake over several steps; clearing the
            // velocities stops it now, and also skips the turn below.
            dtVset(agent->vel, 0, 0, 0);
            dtVset(agent->nvel, 0, 0, 0);
            dtVset(agent->dvel, 0, 0, 0);
            PushParameters();
        } else if (arrived && remaining > threshold + ResumeMargin) {
            arrived = false;
            PushParameters();
        }
    } else if (arrived && !PathPending()) {
        arrived = false;
        PushParameters();
    }

    if (settings.updateRotation) {
        const glm::vec2 velocity(agent->vel[0], agent->vel[2]);
        // At a near standstill the direction is mostly noise, so the yaw is kept.
        if (glm::length(velocity) > 0.01f) {
            const float wanted = glm::degrees(std::atan2(velocity.x, velocity.y));
            const float turn = settings.angularSpeed * deltaTime;
            // Wrapping the difference picks the shorter way round: from 170 to -170 it is 20, not
            // -340. At 120 degrees per second and a step of 0.1 s the turn is limited to 12,
            // giving 182, stored as -178.
            yaw = WrapDegrees(yaw + std::clamp(WrapDegrees(wanted - yaw), -turn, turn));
        }
    }
}

}  // namespace bw::engine
