#include "GameWorld.h"

#include "core/TimeInfo.h"
#include "data/DataScope.h"
#include "data/DataTypes.h"
#include "engine/assets/SceneLoader.h"
#include "engine/graph/GraphObjectTypes.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/world/WorldObjectTypes.h"
#include "framework/SceneUtilityTypes.h"
#include "logic/LogicTypes.h"
#include "sdk/SdkTypes.h"
#ifdef BW_DEBUG_PANEL
#include "logic/debug/DebugCheats.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"
#endif

namespace bw::app {
namespace {

engine::TypeRegistry& GameTypes() {
    auto& types = engine::TypeRegistry::Shared();
    DataTypes::Register(types);
    LogicTypes::Register(types);
    SdkTypes::Register(types);
    SceneUtilityTypes::Register(types);
    engine::GraphObjectTypes::Register(types);
    engine::WorldObjectTypes::Register(types);
    return types;
}

}  // namespace

GameWorld::GameWorld(GameHost& host, GameWindow& window)
    : assets(engine::Resources::DefaultRoot(), GameTypes()),
      nativeSdk(host.DataFolder().Path()),
      world(host.Loop()),
      drawn(world, &window.Sprites()),
      window(window),
      singletons(world, assets) {
    window.ShowWorld(&drawn);
    auto& services = world.Services();
    provided.push_back(services.Provide(window.Ui()));
    provided.push_back(services.Provide(window.Tweens()));
    provided.push_back(services.Provide(window.Sprites()));
    provided.push_back(services.Provide(assets));
    provided.push_back(services.Provide(host.Http()));
    provided.push_back(services.Provide(host.DataFolder()));
    provided.push_back(services.Provide(host.GetPreferences()));
    provided.push_back(services.Provide(host.Firebase()));
    provided.push_back(services.Provide(host.RemoteConfig()));
    provided.push_back(services.Provide(nativeSdk));
    provided.push_back(services.Provide(socialSdk));
    // The time server is one of the run's web services, whose address only the host knows.
    if (auto time = assets.Load<TimeInfo>("Game/Core/TimeInfo")) time->UseServices(host.ServicesUrl());
#ifdef BW_DEBUG_PANEL
    AddDebugPanel(window);
#endif
}

#ifdef BW_DEBUG_PANEL
// The debug panel comes first, kept across loads, so that its console has every line of the start-up.
void GameWorld::AddDebugPanel(GameWindow& window) {
    auto& services = world.Services();
    provided.push_back(services.Provide(window.GetInput()));
    if (auto* overlay = window.Overlay()) provided.push_back(services.Provide(*overlay));
    installers.Add(DebugCheats::Row,
                   [](engine::ContainerBuilder& b) { b.RegisterEntryPoint<DebugCheats>(); });
    provided.push_back(services.Provide(installers));
    engine::SceneObject& panel = world.CreateObject("KorvenitGameplayTestSuite");
    panel.AddComponent<KorvenitGameplayTestSuite>();
    world.KeepAcrossLoads(panel);
}
#endif

GameWorld::~GameWorld() {
    window.ShowWorld(nullptr);
}

bool GameWorld::Load() {
    engine::SceneLoader loader(world, assets);
    if (!loader.Load(RootScene, engine::SceneLoader::Mode::Single)) return false;
    auto* data = world.FindComponent<DataScope>();
    if (!data || !data->storage || !data->storage->IsInitialized()) {
        engine::Log::Error("The save storage could not be set up: the game cannot keep its progress",
                           "GameWorld");
        return false;
    }
    return true;
}

}  // namespace bw::app
