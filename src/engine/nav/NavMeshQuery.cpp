/*
 * Answers nearest-point, path and ray questions with a Detour query bound to one NavMesh. Each
 * public question first calls Sync, which binds the query again when the mesh version has changed,
 * then builds a filter from the area mask. Path ends and ray starts are snapped to a polygon by
 * Locate, while SamplePosition searches with a box of its own.
 */
#include "engine/nav/NavMeshQuery.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>

#include <glm/geometric.hpp>

#include "engine/nav/DetourFilter.h"
#include "engine/nav/NavMesh.h"

namespace bw::engine {

static_assert(sizeof(dtPolyRef) == sizeof(uint32_t), "paths keep Detour's 32-bit polygon references");

namespace {
// Search nodes of the query; a search that uses them up ends with a partial path.
constexpr int MaxNodes = 4096;
constexpr int MaxCorners = 256;

float Horizontal(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}
}  // namespace

NavMeshQuery::NavMeshQuery(const NavMesh& mesh)
    : mesh(mesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {}

NavMeshQuery::~NavMeshQuery() = default;

// Must succeed before the query is used. syncedVersion starts at 0, so a ready mesh needs another
// version to be bound the first time; a failed init leaves it unchanged and the next call tries
// again.
bool NavMeshQuery::Sync() {
    if (!mesh.IsReady()) return false;
    if (syncedVersion != mesh.Version()) {
        if (dtStatusFailed(query->init(mesh.Detour(), MaxNodes))) return false;
        syncedVersion = mesh.Version();
    }
    return true;
}

bool NavMeshQuery::Locate(glm::vec3 point, NavAreaMask mask, uint32_t& polygon, glm::vec3& onMesh) {
    const dtQueryFilter filter = DetourFilter(mask);
    const float extents[3] = {1.0f, mesh.Settings().agentHeight, 1.0f};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a reference of 0 when it finds no polygon, so both are tested.
    if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || ref == 0)
        return false;
    polygon = ref;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    return true;
}

std::optional<NavHit> NavMeshQuery::SamplePosition(glm::vec3 point, float maxDistance, NavAreaMask mask) {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!Sync() || !(maxDistance >= 0.0f)) return std::nullopt;
    // Detour turns the search box into tile coordinates: keep it finite, yet large enough to cover the
    // whole mesh when no limit is asked.
    const dtMeshHeader* header = static_cast<const dtNavMesh*>(mesh.Detour())->getTile(0)->header;
    float reach = 0.0f;
    for (int i = 0; i < 3; ++i) {
        reach = std::max({reach, std::abs(point[i] - header->bmin[i]), std::abs(point[i] - header->bmax[i])});
    }
    // For a mesh spanning 0 to 10 on each axis and a point at (3, 3, 3), reach is 7: the box gets
    // a radius of 8 without a limit, and 2 for a maximum distance of 2.
    const float radius = std::min(maxDistance, reach + 1.0f);
    const float extents[3] = {radius, radius, radius};
    const dtQueryFilter filter = DetourFilter(mask);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || ref == 0) {
        return std::nullopt;
    }
    const glm::vec3 position(nearest[0], nearest[1], nearest[2]);
    const float distance = glm::distance(point, position);
    // The box reaches past the sphere at its corners: with a maximum of 1, a mesh point at offset
    // (0.9, 0, 0.9) is found but is 1.27 away.
    if (distance > maxDistance) return std::nullopt;
    unsigned char area = 0;
    mesh.Detour()->getPolyArea(ref, &area);
    return NavHit{position, distance, area};
}

bool NavMeshQuery::CalculatePath(glm::vec3 from, glm::vec3 to, NavAreaMask mask, NavPath& path) {
    // Cleared first, so every return of false leaves an invalid path.
    path.Clear();
    uint32_t startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (!Sync() || !Locate(from, mask, startRef, start) || !Locate(to, mask, endRef, end)) return false;

    const dtQueryFilter filter = DetourFilter(mask);
    dtPolyRef polygons[MaxPathPolygons];
    int count = 0;
    const dtStatus status =
        query->findPath(startRef, endRef, &start.x, &end.x, &filter, polygons, &count, MaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    // A path cut off at MaxPathPolygons does not carry the partial flag, so the last polygon is
    // compared with the wanted one as well.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[count - 1] != endRef;
    if (partial) {
        // The path ends at the point of its last polygon nearest to the destination.
        float closest[3];
        query->closestPointOnPoly(polygons[count - 1], &end.x, closest, nullptr);
        end = {closest[0], closest[1], closest[2]};
    }

    // The polygon corridor is pulled tight into corners; with both ends in one polygon they are
    // just start and end.
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(&start.x, &end.x, polygons, count, corners, nullptr, nullptr,
                                               &cornerCount, MaxCorners))) {
        return false;
    }
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    path.polygons.assign(polygons, polygons + count);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    }
    path.meshVersion = mesh.Version();
    return true;
}

NavRaycastHit NavMeshQuery::Raycast(glm::vec3 from, glm::vec3 to, NavAreaMask mask) {
    NavRaycastHit result;
    uint32_t startRef = 0;
    glm::vec3 start;
    if (!Sync() || !Locate(from, mask, startRef, start)) {
        result.hit = true;
        result.position = from;
        return result;
    }
    const dtQueryFilter filter = DetourFilter(mask);
    float t = 0.0f;
    float normal[3] = {0, 0, 0};
    dtPolyRef visited[MaxPathPolygons];
    int visitedCount = 0;
    if (dtStatusFailed(query->raycast(startRef, &start.x, &to.x, &filter, &t, normal, visited, &visitedCount,
                                      MaxPathPolygons))) {
        result.hit = true;
        result.position = start;
        return result;
    }
    // Detour gives FLT_MAX when the ray meets no wall, else the fraction travelled: from x 0
    // towards x 10, a t of 0.4 stops at x 4.
    if (t == FLT_MAX) {
        result.position = to;
    } else {
        result.hit = true;
        result.position = start + (to - start) * t;
        result.normal = {normal[0], normal[1], normal[2]};
    }
    // The ray runs in the horizontal plane; its height follows the mesh where it stopped.
    if (visitedCount > 0) {
        float height = result.position.y;
        if (dtStatusSucceed(query->getPolyHeight(visited[visitedCount - 1], &result.position.x, &height))) {
            result.position.y = height;
        }
    }
    result.distance = Horizontal(start, result.position);
    return result;
}

}  // namespace bw::engine
