#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/units/UnitTypes.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/world/WorldObjectTypes.h"
#include "logic/AboveScope.h"
#include "logic/LogicTypes.h"
#include "logic/locations/LocationsController.h"
#include "logic/locations/LocationsFixture.h"
#include "scene/LoadingGate.h"
#include "scene/LocationLoader.h"
#include "support/TempFolder.h"

namespace bw::test {

// The controller scope as the loader sees it: the locations, their tables and what location scopes need.
class LoaderControllers final : public AboveScope {
public:
    LocationsController* locations = nullptr;
    LocationsInfo* locationsInfo = nullptr;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        AboveScope::Configure(builder);
        builder.RegisterInstance(*locations);
        builder.RegisterInstance(*locationsInfo);
    }
};

// A start scene whose loading object carries the location loader and the gate, under a controller scope
// that injects it, over the locations of a content folder; `Sdk` stands for the SDK's facade (it registers
// itself before anything is made). `registerTypes` adds the component types of the layer under test.
template <class Sdk>
class LoaderStage : public LocationsFixture {
protected:
    LoaderStage(const std::string& content, void (*registerTypes)(engine::TypeRegistry&))
        : LocationsFixture(content) {
        auto& types = engine::TypeRegistry::Shared();
        LogicTypes::Register(types);
        registerTypes(types);
        UnitTypes::Register(types);
        engine::WorldObjectTypes::Register(types);
        provided.push_back(world.Services().Provide(assets));
        controller = std::make_unique<LocationsController>(
            *locations, locationsSlot, slots, *scope, *keys, preferences,
            [this](const LocationId& id) { return assets.Exists("Game/Scenes/" + id.Name()); }, nullptr);

        engine::SceneObject& above = world.CreateObject("Controllers");
        above.SetActive(false);
        controllers = &above.AddComponent<LoaderControllers>();
        controllers->modules = modules.get();
        controllers->clock = time.get();
        controllers->records = &records;
        controllers->time = &timeInfo;
        controllers->loop = &frames.loop;
        controllers->params = params.get();
        controllers->locations = controller.get();
        controllers->locationsInfo = locations.get();
        above.SetActive(true);

        engine::SceneObject& object = world.CreateObject("Loading");
        object.SetActive(false);
        loader = &object.AddComponent<LocationLoader>();
        object.AddComponent<LoadingGate>();
        object.SetActive(true);
    }
    ~LoaderStage() override {
        if (engine::Scene* shown = loader->CurrentScene()) world.UnloadScene(*shown);
        world.Destroy(loader->Object());
        world.Destroy(controllers->Object());
        frames.Frame(0);
    }

    // The first frame, then the controller scope injects the loading object, which starts the first load.
    void Start() {
        frames.Frame(Step);
        loader->Inject(*controllers->GetContainer());
    }
    // Runs frames until the load in course has finished.
    void FinishLoad() {
        for (int i = 0; i < 100 && loader->IsLoading().Value(); ++i) frames.Frame(Step);
    }
    LocationController& Owned(const char* name) {
        LocationController* owned = nullptr;
        EXPECT_TRUE(controller->TryGetOwned(Location(name), owned)) << name;
        return *owned;
    }

    // Frames of a quarter of the fake loading time, which add up without rounding.
    static constexpr double Step = 0.75;

    Sdk sdk;
    AboveRecords records{assets};
    TempFolder folder;
    engine::Preferences preferences{folder / "preferences.db"};
    LocationsSlot locationsSlot;
    std::shared_ptr<RemoteBalanceKeysInfo> keys =
        std::make_shared<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{{"location_open_type", "0"}});
    std::unique_ptr<LocationsController> controller;
    LoaderControllers* controllers = nullptr;
    LocationLoader* loader = nullptr;
    std::vector<engine::Subscription> provided;
};

}  // namespace bw::test
