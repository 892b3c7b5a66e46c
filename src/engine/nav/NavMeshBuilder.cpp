/*
 * Turns floors and box obstacles into a single-tile Detour mesh. Floors become one triangle soup,
 * which Recast voxelises, carves, erodes and traces back into polygons; Detour then packs those
 * into tile data. Each stage reads the result of the one before, so their order is fixed, and a
 * failing stage returns at once with a text in the result's error and no mesh. Area numbers are
 * shifted up by one for Recast and shifted back before Detour sees them.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/PolygonTriangulator.h"

namespace bw::engine {

void DetourMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

namespace {

// Recast objects come from its own allocator and must go back through the matching free function.
// These deleters let Build return early from any stage without leaking the earlier results.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Floors as one triangle soup with a Recast area per triangle (area index + 1: 0 is Recast's "not
// walkable").
struct FloorGeometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

FloorGeometry Triangulate(const std::vector<NavFloor>& floors) {
    FloorGeometry geometry;
    for (const NavFloor& floor : floors) {
        // A floor whose area is not a known index is left out whole, since the area later becomes
        // a byte and a bit position.
        if (floor.area < 0 || floor.area >= NavAreas::Count) continue;
        // The triangulator's indices start at 0 for each floor, so they are moved past the corners
        // already stored: after a first floor of 4 corners, triangle (0, 1, 2) of the second is
        // stored as (4, 6, 5).
        const int base = static_cast<int>(geometry.vertices.size() / 3);
        for (const glm::vec2& corner : floor.outline) {
            geometry.vertices.insert(geometry.vertices.end(), {corner.x, floor.height, corner.y});
        }
        for (const auto& triangle : PolygonTriangulator::Triangulate(floor.outline)) {
            // Recast expects the winding that faces up in its left-handed (x, z) view: reverse ours.
            geometry.triangles.insert(geometry.triangles.end(),
                                      {base + triangle[0], base + triangle[2], base + triangle[1]});
            geometry.areas.push_back(static_cast<unsigned char>(floor.area + 1));
        }
    }
    return geometry;
}

// Clears the area of the spans under the obstacle's turned footprint. At a yaw of 90 degrees c is
// 0 and s is 1, so the local corner (hx, hz) lands at (hz, -hx) from the centre.
void CarveObstacle(rcContext& context, const NavObstacle& obstacle, float climb, rcCompactHeightfield& chf) {
    const float yaw = obstacle.yawDegrees * 3.14159265f / 180.0f;
    const float c = std::cos(yaw), s = std::sin(yaw);
    const float hx = obstacle.halfExtents.x, hz = obstacle.halfExtents.z;
    const float local[4][2] = {{-hx, -hz}, {-hx, hz}, {hx, hz}, {hx, -hz}};
    float verts[12];
    for (int i = 0; i < 4; ++i) {
        // Rotation about the vertical axis, as a scene transform turns its objects.
        verts[i * 3 + 0] = obstacle.center.x + local[i][0] * c + local[i][1] * s;
        verts[i * 3 + 1] = obstacle.center.y;
        verts[i * 3 + 2] = obstacle.center.z - local[i][0] * s + local[i][1] * c;
    }
    // A box resting on a floor must cut it although its bottom lies exactly at the floor's height.
    const float bottom = obstacle.center.y - obstacle.halfExtents.y - climb;
    // With a centre at height 1, a half height of 1 and a climb of 0.3, spans from -0.3 to 2 are
    // cut, which includes a floor at 0.
    const float top = obstacle.center.y + obstacle.halfExtents.y;
    rcMarkConvexPolyArea(&context, verts, 4, bottom, top, RC_NULL_AREA, chf);
}

}  // namespace

NavMeshBuilder::Result NavMeshBuilder::Build(const std::vector<NavFloor>& floors,
                                             const std::vector<NavObstacle>& obstacles,
                                             const NavMeshSettings& settings) {
    Result result;
    const FloorGeometry geometry = Triangulate(floors);
    if (geometry.triangles.empty()) {
        result.error = "no walkable floor";
        return result;
    }

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlopeDegrees;
    // Agent sizes become whole cells, rounded to the cautious side: height and radius up, climb
    // down. The default settings give 1.8 / 0.05 = 36 cells of height, 0.3 / 0.05 = 6 of climb and
    // 0.3 / 0.1 = 3 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / config.cs);
    config.maxSimplificationError = settings.maxSimplificationError;
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(settings.mergeRegionArea / (config.cs * config.cs));
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;

    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    // Room above the floors for the agents' height, and a margin so edges are not on the grid border.
    config.bmin[0] -= config.cs;
    config.bmin[1] -= settings.maxClimb + config.ch;
    config.bmin[2] -= config.cs;
    config.bmax[0] += config.cs;
    config.bmax[1] += settings.agentHeight + config.ch;
    config.bmax[2] += config.cs;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        result.error = "heightfield allocation failed";
        return result;
    }
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                              geometry.areas.data(), triangleCount, *solid, config.walkableClimb)) {
        result.error = "rasterisation failed";
        return result;
    }
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    // Drops spans with less headroom than the agent's height, such as a floor with another one 1
    // unit above it at the default 1.8.
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *chf)) {
        result.error = "compact heightfield failed";
        return result;
    }
    // The compact heightfield holds its own copy of what it needs, so the voxels can be freed
    // before the later stages allocate.
    solid.reset();
    // Obstacles are cut before erosion, so that agents keep their radius from them as from walls.
    for (const NavObstacle& obstacle : obstacles) CarveObstacle(context, obstacle, settings.maxClimb, *chf);
    // The distance field must follow erosion, because it measures from the borders that erosion
    // leaves, and the regions are grown from it.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *chf) ||
        !rcBuildDistanceField(&context, *chf) ||
        !rcBuildRegions(&context, *chf, 0, config.minRegionArea, config.mergeRegionArea)) {
        result.error = "regions failed";
        return result;
    }

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *chf, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        result.error = "contours failed";
        return result;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polyMesh(rcAllocPolyMesh());
    if (!polyMesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh)) {
        result.error = "polygon mesh failed";
        return result;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polyMesh, *chf, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        result.error = "detail mesh failed";
        return result;
    }
    // Erosion can use up narrow floors: one 0.5 wide vanishes at a radius of 0.3. Tested before
    // Detour, which refuses an empty mesh too and would be reported with the size error.
    if (polyMesh->npolys == 0) {
        result.error = "nothing walkable is left";
        return result;
    }

    // Detour keeps the area index; its flags carry the same area as a bit, which the masks select.
    std::vector<unsigned short> flags(static_cast<size_t>(polyMesh->npolys));
    for (int i = 0; i < polyMesh->npolys; ++i) {
        // Undoes the shift made in Triangulate: floor area 3 was stored as 4, returns to 3 and
        // gets the flag 1 << 3 = 8. No polygon has area 0 here, as regions are built from walkable
        // spans only.
        const int area = polyMesh->areas[i] - 1;
        polyMesh->areas[i] = static_cast<unsigned char>(area);
        flags[static_cast<size_t>(i)] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = flags.data();
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    std::copy_n(polyMesh->bmin, 3, params.bmin);
    std::copy_n(polyMesh->bmax, 3, params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    // Copies the arrays above into one block that belongs to the caller, so the Recast objects may
    // be freed when Build returns.
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        result.error = "the mesh is too large for one tile";
        return result;
    }
    DetourMeshPtr mesh(dtAllocNavMesh());
    // The mesh owns the tile data from here on and frees it with itself.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // Neither failure passes the data on to a mesh, so it is still owned here.
        dtFree(data);
        result.error = "detour mesh init failed";
        return result;
    }
    result.mesh = std::move(mesh);
    return result;
}

}  // namespace bw::engine
