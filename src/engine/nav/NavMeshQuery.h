#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/nav/NavAreas.h"
#include "engine/nav/NavHit.h"
#include "engine/nav/NavPath.h"

class dtNavMeshQuery;

namespace bw::engine {

class NavMesh;

// Questions about one navigation mesh: the nearest point, paths and rays. It follows the mesh through
// rebuilds; with no mesh built, nothing is found. The mesh must outlive the query.
class NavMeshQuery {
public:
    explicit NavMeshQuery(const NavMesh& mesh);
    NavMeshQuery(const NavMeshQuery&) = delete;
    NavMeshQuery& operator=(const NavMeshQuery&) = delete;
    ~NavMeshQuery();

    // The nearest mesh point within `maxDistance` of `point` on the areas of `mask`. A maximum distance
    // of the largest float means no limit.
    std::optional<NavHit> SamplePosition(glm::vec3 point, float maxDistance,
                                         NavAreaMask mask = NavAreas::All);
    // Fills `path` and returns true when a path exists, complete or partial (see its status). False with
    // an invalid path when an end is off the mesh or there is no mesh.
    bool CalculatePath(glm::vec3 from, glm::vec3 to, NavAreaMask mask, NavPath& path);
    // Casts a ray along the walkable surface from `from` (snapped to the mesh) towards `to`. A start off
    // the mesh counts as stopped at once.
    NavRaycastHit Raycast(glm::vec3 from, glm::vec3 to, NavAreaMask mask = NavAreas::All);

    // Most polygons a path may cross; longer paths end partial.
    static constexpr int MaxPathPolygons = 256;

private:
    bool Sync();
    // The polygon under (or nearest to) a path end, within a small box around it.
    bool Locate(glm::vec3 point, NavAreaMask mask, uint32_t& polygon, glm::vec3& onMesh);

    const NavMesh& mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    uint64_t syncedVersion = 0;
};

}  // namespace bw::engine
