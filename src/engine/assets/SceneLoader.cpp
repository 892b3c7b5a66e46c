/*
 * Parses the file before touching the world, so a scene that cannot be read leaves the loaded ones
 * in place even in Single mode.
 */
#include "engine/assets/SceneLoader.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/objects/World.h"

namespace bw::engine {

Scene* SceneLoader::Load(std::string_view path, Mode mode) {
    std::shared_ptr<const Template> tree = assets.LoadTemplate(path);
    if (!tree) return nullptr;
    if (mode == Mode::Single) {
        for (Scene* loaded : world.LoadedScenes()) {
            if (loaded->Name() != World::PersistentSceneName) world.UnloadScene(*loaded);
        }
    }
    std::string name = tree->SceneName();
    // Without a name in the file the last part of the path serves: "Game/Scenes/Town" gives
    // "Town".
    if (name.empty()) {
        const auto slash = path.rfind('/');
        name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }
    Scene& scene = world.CreateScene(std::move(name));
    if (mode == Mode::Single) world.SetActiveScene(scene);
    // On failure the half-built scene is removed again; scenes unloaded for Single mode stay
    // unloaded.
    if (!tree->InstantiateInto(world, scene)) {
        world.UnloadScene(scene);
        return nullptr;
    }
    return &scene;
}

}  // namespace bw::engine
