#pragma once

#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

#include "engine/nav/NavAgentSettings.h"
#include "engine/nav/NavPath.h"

struct dtCrowdAgentParams;

namespace bw::engine {

class NavCrowd;
using NavAgentId = uint32_t;

// One agent of a crowd, owned by it (NavCrowd::CreateAgent). It walks while it is enabled and stands on
// the mesh; a disabled agent keeps its position and joins the mesh again when enabled. Each step of the
// crowd moves it; its owner reads NextPosition and Forward and puts its scene object there.
class NavAgent {
public:
    NavAgent(NavCrowd& crowd, NavAgentId id, glm::vec3 position, const NavAgentSettings& settings);
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;

    NavAgentId Id() const { return id; }

    // Configuration.
    const NavAgentSettings& Settings() const { return settings; }
    float Speed() const { return settings.speed; }
    void SetSpeed(float speed);
    float AngularSpeed() const { return settings.angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { settings.angularSpeed = degreesPerSecond; }
    float Acceleration() const { return settings.acceleration; }
    void SetAcceleration(float acceleration);
    float Radius() const { return settings.radius; }
    void SetRadius(float radius);
    float StoppingDistance() const { return settings.stoppingDistance; }
    void SetStoppingDistance(float distance) { settings.stoppingDistance = distance; }
    bool UpdateRotation() const { return settings.updateRotation; }
    void SetUpdateRotation(bool update) { settings.updateRotation = update; }
    NavAreaMask AreaMask() const { return settings.areaMask; }
    void SetAreaMask(NavAreaMask mask);

    // Enabling places the agent on the nearest mesh point; false (logged) when none is near, and the
    // agent then joins the mesh when a rebuild brings one under it.
    bool IsEnabled() const { return enabled; }
    bool SetEnabled(bool enable);
    bool IsOnNavMesh() const { return slot >= 0; }
    // A stopped agent keeps its path but does not walk it.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool stop);

    // Where the simulation has put the agent.
    glm::vec3 NextPosition() const;
    // Facing as a yaw in degrees about the vertical axis (0 looks along +z, 90 along +x).
    float Yaw() const { return yaw; }
    void SetYaw(float degrees) { yaw = degrees; }
    glm::vec3 Forward() const;
    glm::vec3 Velocity() const;
    // The next corner of the path: where the agent steers now.
    glm::vec3 SteeringTarget() const;

    // Asks for a path to `destination`, computed over the next steps (PathPending). False when the agent
    // is not on the mesh or the destination has no mesh near it; the current path is then kept.
    bool SetDestination(glm::vec3 destination);
    // The destination last set (the agent's position when it has none).
    glm::vec3 Destination() const { return destination; }
    bool PathPending() const;
    bool HasPath() const;
    // The status of the current path; Invalid while it has none or is computing one.
    NavPathStatus PathStatus() const;
    // Along the path, to its end; infinite while a path is pending, 0 without a path.
    float RemainingDistance() const;

    // Computes a path from the agent now (not set). See NavMeshQuery::CalculatePath.
    bool CalculatePath(glm::vec3 target, NavPath& path) const;
    // Gives the agent a computed path at once. False when the path is invalid, was computed on an older
    // mesh, or does not start where the agent stands.
    bool SetPath(const NavPath& path);
    // The current path from the agent to its end, as corners.
    NavPath Path() const;
    // Copies at most out.size() corners of the current path and returns how many; allocates nothing.
    size_t GetPathCorners(std::span<glm::vec3> out) const;
    void ResetPath();

    // Moves the agent to the mesh point nearest to `position` at once, without a path. False when no
    // mesh is near it. A disabled agent just takes the position.
    bool Warp(glm::vec3 position);
    // Moves the agent by `offset`, sliding along the mesh edges instead of leaving the mesh.
    void Move(glm::vec3 offset);

private:
    friend class NavCrowd;

    void FillParameters(dtCrowdAgentParams& params);
    // Whether the agent steers round others and walls while it walks.
    bool Avoids() const;
    // Writes the agent's current parameters to its crowd slot.
    void PushParameters();
    // The straight path from the agent to its path's end, into `corners` (x, y, z each).
    int StraightPath(float* corners, int maxCorners) const;
    void AfterStep(float deltaTime);

    NavCrowd& crowd;
    NavAgentId id;
    NavAgentSettings settings;
    glm::vec3 position;
    glm::vec3 destination;
    float yaw = 0.0f;
    bool enabled = false;
    bool stopped = false;
    // Within stopping distance of its path's end: it stands, its path kept.
    bool arrived = false;
    // Within two radii of its path's end.
    bool finalApproach = false;
    // A destination was asked for and not given up: asked again after a mesh rebuild.
    bool wantsDestination = false;
    // The dtCrowd slot while on the mesh, else -1.
    int slot = -1;
    mutable float cachedRemaining = 0.0f;
    mutable uint64_t cachedStep = UINT64_MAX;
};

}  // namespace bw::engine
