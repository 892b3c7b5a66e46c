#pragma once

#include <cstdint>
#include <map>
#include <variant>

#include "engine/core/Signal.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavObstacle.h"

namespace bw::engine {

using NavPartId = uint32_t;

// The navigation mesh of one scene, built at run time from the parts it is given: walkable floors and
// obstacles. A change of parts marks the mesh dirty; Build (or BuildIfDirty, once a frame) makes a new
// mesh, and every query and crowd on it moves over to the new one (OnRebuilt). Main thread only.
class NavMesh {
public:
    explicit NavMesh(NavMeshSettings settings = {});
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    NavPartId AddFloor(NavFloor floor);
    NavPartId AddObstacle(NavObstacle obstacle);
    // False when no part of that kind has the id.
    bool UpdateFloor(NavPartId id, NavFloor floor);
    bool UpdateObstacle(NavPartId id, NavObstacle obstacle);
    bool Remove(NavPartId id);

    // Builds from the current parts now. False (logged) when nothing walkable results: the mesh is then
    // empty, and queries find nothing until a later build succeeds.
    bool Build();
    // Builds when a part changed since the last build; true when a usable mesh is there afterwards.
    bool BuildIfDirty();
    bool IsDirty() const { return dirty; }
    bool IsReady() const { return static_cast<bool>(mesh); }

    // Raised after each build, also a failed one; the version grows with each.
    Signal<>& OnRebuilt() { return rebuilt; }
    uint64_t Version() const { return version; }
    const NavMeshSettings& Settings() const { return settings; }
    // The Detour mesh, for the engine's queries and crowds; null while there is none.
    dtNavMesh* Detour() const { return mesh.get(); }

private:
    NavMeshSettings settings;
    std::map<NavPartId, std::variant<NavFloor, NavObstacle>> parts;
    NavPartId nextId = 1;
    bool dirty = false;
    uint64_t version = 0;
    DetourMeshPtr mesh;
    Signal<> rebuilt;
};

}  // namespace bw::engine
