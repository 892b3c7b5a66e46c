#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavObstacle.h"

class dtNavMesh;

namespace bw::engine {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

// Runs the Recast pipeline over floors and obstacles (rasterise, carve obstacles, erode by the agent
// radius, regions, contours, polygons, detail) and makes one Detour tile of it.
class NavMeshBuilder {
public:
    struct Result {
        DetourMeshPtr mesh;
        // Why there is no mesh, when there is none.
        std::string error;
    };

    static Result Build(const std::vector<NavFloor>& floors, const std::vector<NavObstacle>& obstacles,
                        const NavMeshSettings& settings);
};

}  // namespace bw::engine
