#pragma once

#include <string_view>

namespace bw::engine {

class AssetDatabase;
class Scene;
class World;

// Loads scene files (object trees with several roots) from the content folder into the world.
class SceneLoader {
public:
    enum class Mode { Single, Additive };

    SceneLoader(World& world, AssetDatabase& assets) : world(world), assets(assets) {}

    // Single unloads every loaded scene first (objects kept across loads stay) and makes the new scene the
    // active one; Additive loads it beside the others. nullptr, with the error logged, on failure.
    Scene* Load(std::string_view path, Mode mode = Mode::Additive);

private:
    World& world;
    AssetDatabase& assets;
};

}  // namespace bw::engine
