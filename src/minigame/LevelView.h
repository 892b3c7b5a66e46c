#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw::engine {
class NavMeshSurface;
}

namespace bw::minigame {

class ILevelPopulation;
class InteractableSpawnPoint;
class UnitSpawnPoint;

// The root of one level: its walkable surface and its spawn points. Once every population of the scene
// (its units, its objects) has spawned, it builds the scene's navigation mesh, and from then on
// `IsReadyNesMesh`; without a surface the mesh is never ready and nothing walks.
class LevelView final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::NavMeshSurface> surface;
    std::vector<engine::Handle<UnitSpawnPoint>> unitSpawnPoints;
    std::vector<engine::Handle<InteractableSpawnPoint>> interactableSpawnPoints;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    bool IsReadyNesMesh() const { return isReadyNesMesh; }
    const std::vector<engine::Handle<UnitSpawnPoint>>& UnitSpawnPoints() const { return unitSpawnPoints; }
    const std::vector<engine::Handle<InteractableSpawnPoint>>& InteractableSpawnPoints() const {
        return interactableSpawnPoints;
    }
    // An object of the level changed its state (a chest opened): with `isUpdate` the mesh is made again
    // around what changed, at once.
    void UpdateMesh(bool isUpdate);

protected:
    void Update() override;

private:
    bool Spawned() const;

    std::vector<ILevelPopulation*> populations;
    bool isReadyNesMesh = false;
    bool built = false;
};

}  // namespace bw::minigame
