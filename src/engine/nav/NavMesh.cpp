/*
 * Keeps floors and obstacles in one map, under ids from a shared counter, and turns them into a
 * Detour mesh on request. Edits only set the dirty flag, so several of them cost one build, run by
 * the next Build, BuildIfDirty or NavCrowd::Step. Build passes copies of the parts to
 * NavMeshBuilder, swaps the result in and then signals the listeners.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>

#include "engine/log/Log.h"

namespace bw::engine {

NavMesh::NavMesh(NavMeshSettings settings) : settings(settings) {}

NavMesh::~NavMesh() = default;

NavPartId NavMesh::AddFloor(NavFloor floor) {
    const NavPartId id = nextId++;
    parts.emplace(id, std::move(floor));
    dirty = true;
    return id;
}

NavPartId NavMesh::AddObstacle(NavObstacle obstacle) {
    const NavPartId id = nextId++;
    parts.emplace(id, obstacle);
    dirty = true;
    return id;
}

bool NavMesh::UpdateFloor(NavPartId id, NavFloor floor) {
    auto it = parts.find(id);
    // An id of the other kind fails like an unknown one and leaves the dirty flag as it was.
    if (it == parts.end() || !std::holds_alternative<NavFloor>(it->second)) return false;
    it->second = std::move(floor);
    dirty = true;
    return true;
}

bool NavMesh::UpdateObstacle(NavPartId id, NavObstacle obstacle) {
    auto it = parts.find(id);
    if (it == parts.end() || !std::holds_alternative<NavObstacle>(it->second)) return false;
    it->second = obstacle;
    dirty = true;
    return true;
}

bool NavMesh::Remove(NavPartId id) {
    if (parts.erase(id) == 0) return false;
    dirty = true;
    return true;
}

bool NavMesh::Build() {
    std::vector<NavFloor> floors;
    std::vector<NavObstacle> obstacles;
    for (const auto& [id, part] : parts) {
        if (const auto* floor = std::get_if<NavFloor>(&part)) floors.push_back(*floor);
        if (const auto* obstacle = std::get_if<NavObstacle>(&part)) obstacles.push_back(*obstacle);
    }
    NavMeshBuilder::Result result = NavMeshBuilder::Build(floors, obstacles, settings);
    if (!result.mesh) Log::Error("Navigation mesh not built: " + result.error, "NavMesh");

    // The old mesh stays alive until everyone on it has moved to the new one.
    DetourMeshPtr previous = std::move(mesh);
    mesh = std::move(result.mesh);
    // Cleared before the signal, so a part changed by a listener marks the mesh dirty again for
    // the next build.
    dirty = false;
    ++version;
    rebuilt.Raise();
    return IsReady();
}

bool NavMesh::BuildIfDirty() {
    if (dirty) return Build();
    return IsReady();
}

}  // namespace bw::engine
