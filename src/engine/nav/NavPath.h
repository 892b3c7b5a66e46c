#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavPathStatus.h"

namespace bw::engine {

// A computed path over a navigation mesh: its status and its corners, start and end included. It also
// keeps the mesh polygons it crosses, so that an agent can be given it (NavAgent::SetPath) as long as the
// mesh has not been rebuilt since.
class NavPath {
public:
    NavPathStatus Status() const { return status; }
    const std::vector<glm::vec3>& Corners() const { return corners; }
    // Copies at most out.size() corners into out and returns how many were copied.
    size_t GetCorners(std::span<glm::vec3> out) const;
    // The sum of the straight distances between consecutive corners.
    float Length() const;
    void Clear();

private:
    friend class NavMeshQuery;
    friend class NavAgent;

    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;
    std::vector<uint32_t> polygons;
    uint64_t meshVersion = 0;
};

}  // namespace bw::engine
