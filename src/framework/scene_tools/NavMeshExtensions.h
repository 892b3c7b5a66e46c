#pragma once

#include <glm/vec3.hpp>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavPath.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

// Walks of navigation agents as awaitable tasks, and path lengths.
class NavMeshExtensions {
public:
    // Walks the agent `agent` of `crowd` to `destination`; all waits are checked once per frame, in the
    // update. Completes with true on arrival (the remaining distance no more than the stopping distance).
    // Completes with false, and logs why, when the destination is off the mesh or its path does not reach
    // it (judged by the path's status, to the walk's end, urgent or not), when the agent loses its path or
    // leaves the mesh, when an urgent path cannot be set, or when the agent is gone: the walk never waits
    // for an arrival that cannot come, nor counts standing without a path as arriving. Ends as cancelled when
    // `ct` is, stopping the agent where it is unless it was meanwhile sent elsewhere. With `urgentPath` the
    // path to the navigable point nearest to the destination is computed and set at once instead of over the
    // next frames.
    static engine::Task<bool> GoAsync(engine::NavCrowd& crowd, engine::NavAgentId agent,
                                      glm::vec3 destination, engine::CancellationToken ct,
                                      bool urgentPath = false);
    // The same walk for the agent of a scene object; its object follows the agent. Completes with false at
    // once when the component has no agent (not yet awoken, or destroyed).
    static engine::Task<bool> GoAsync(engine::NavMeshAgent& agent, glm::vec3 destination,
                                      engine::CancellationToken ct, bool urgentPath = false);

    // The sum of the distances between the path's corners; only its first 128 corners count.
    static float GetLength(const engine::NavPath& path);

    static constexpr size_t MaxLengthCorners = 128;
};

}  // namespace bw
