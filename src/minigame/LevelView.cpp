/*
 * Polls the scene's populations each frame and, once they have all spawned, builds the navigation
 * mesh a single time; later changes come through UpdateMesh.
 */
#include "minigame/LevelView.h"

#include "engine/di/Container.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/objects/HandleField.h"
#include "minigame/ILevelPopulation.h"
#include "minigame/InteractableSpawnPoint.h"
#include "minigame/UnitSpawnPoint.h"

namespace bw::minigame {

void LevelView::Fields(engine::FieldVisitor& v) {
    v("surface", surface);
    v("unitSpawnPoints", unitSpawnPoints);
    v("interactableSpawnPoints", interactableSpawnPoints);
}

void LevelView::Inject(engine::Container& container) {
    populations = container.ResolveAll<ILevelPopulation>();
}

// With no populations registered this is true at once, so the mesh is built on the first update.
bool LevelView::Spawned() const {
    for (const ILevelPopulation* population : populations) {
        if (!population->IsInitialized()) return false;
    }
    return true;
}

// Checked once a frame until the populations have spawned; the check ends with the level.
void LevelView::Update() {
    if (built || !Spawned()) return;
    // Set before the surface is checked, so a level without one also stops polling, and its mesh
    // stays unready.
    built = true;
    if (!surface.Get()) return;
    engine::NavMesh& mesh = engine::SceneNavigation::Of(Object()).Mesh();
    mesh.BuildIfDirty();
    isReadyNesMesh = mesh.IsReady();
}

void LevelView::UpdateMesh(bool isUpdate) {
    // Requests made before the first build has succeeded are dropped.
    if (!isUpdate || !isReadyNesMesh) return;
    engine::SceneNavigation::Of(Object()).Mesh().BuildIfDirty();
}

}  // namespace bw::minigame
