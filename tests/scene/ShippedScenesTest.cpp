/*
 * Builds the module tree of each listed location twice and compares the two. One tree is filled
 * from the layout asset by LocationLayoutLoader, the other by loading the scene under a scope that
 * offers a LocationController, with which the scene's views register. Shape turns either tree into
 * a set of text lines, so a mismatch names the module that differs, and Errors makes any
 * unexpected warning fail the test as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/TimeController.h"
#include "core/TimeInfo.h"
#include "core/TimeSlot.h"
#include "data/DataTypes.h"
#include "data/LocationLayout.h"
#include "data/LocationSlot.h"
#include "data/LocationTimeSlot.h"
#include "data/LocationsInfo.h"
#include "data/ModulesInfo.h"
#include "data/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/ScopedCapture.h"
#include "engine/nav/NavObjectTypes.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/world/WorldObjectTypes.h"
#include "foundation/SingletonUtility.h"
#include "logic/LocationController.h"
#include "logic/LocationLayoutLoader.h"
#include "logic/LocationModules.h"
#include "logic/LocationScenes.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/SceneTypes.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The location's scope as a scene sees it: the location and the tables.
class ShownLocation final : public engine::LifetimeScope {
public:
    // The pointers must be set while the scope's object is inactive, because Configure
    // dereferences them without a check.
    LocationController* location = nullptr;
    LocationsInfo* locations = nullptr;
    ModulesInfo* modules = nullptr;

protected:
    void Configure(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(*location);
        builder.RegisterInstance(*locations);
        builder.RegisterInstance(*modules);
        builder.RegisterInstance(const_cast<LocationId&>(*location->Id()));
    }
};

// The scenes that the game ships show the modules of their locations' layouts: the same kinds and
// indices under the same parents with the same params, and the same params on the root.
class ShippedScenesTest : public testing::Test {
protected:
    ShippedScenesTest() {
        // The types are registered before the first load, since the assets are read through this
        // registry.
        auto& types = engine::TypeRegistry::Shared();
        DataTypes::Register(types);
        SceneTypes::Register(types);
        engine::WorldObjectTypes::Register(types);
        engine::NavObjectTypes::Register(types);
        params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
        modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
        locations = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
        // A loopback address, so the test asks no outside server for the time. The warnings this
        // causes are the ones that Errors leaves out.
        timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
        provided.push_back(world.Services().Provide(assets));
    }

    // "Kind_i under Parent_j with params a b c" for every module of the tree, and the root's params.
    static std::set<std::string> Shape(LocationModules& tree) {
        // A set makes the order of registration irrelevant. Within a line the params keep the
        // order in which the module's own collection yields them. A line reads like "Bed_0 under
        // Room_0: Comfort".
        std::set<std::string> shape;
        std::string root = "root:";
        for (const auto& [id, param] : tree.RootModule().Params()) root += " " + id->Name();
        shape.insert(root);
        for (ModuleController* module : tree.Modules()) {
            // The list may hold empty places, which describe no module.
            if (!module) continue;
            std::string line =
                module->Descriptor().ToString() + " under " +
                (module->Parent()->IsRoot() ? "root" : module->Parent()->Descriptor().ToString()) + ":";
            for (const auto& [id, param] : module->Params()) line += " " + id->Name();
            shape.insert(line);
        }
        return shape;
    }

    std::string Errors() const {
        std::string text;
        // The clock's server is out of reach here, which says nothing about the scenes.
        for (const engine::LogEntry& entry : log->Entries()) {
            // Everything from a warning upwards counts, apart from the clock's own messages. An
            // empty result means a clean log.
            if (entry.level >= engine::LogLevel::Warning &&
                entry.message.find("TimeController") == std::string::npos)
                text += "\n" + entry.message;
        }
        return text;
    }

    // The order of the members matters: the world needs the loop, the time controller needs the
    // four members it is given, and the provided services, declared last, are released first.
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    // Stands before the constructor's body runs, so warnings from loading the tables are caught
    // too. It is not cleared between locations, so a warning from the first one shows up again at
    // the second.
    engine::ScopedCapture log;
    std::shared_ptr<ParamsInfo> params;
    std::shared_ptr<ModulesInfo> modules;
    std::shared_ptr<LocationsInfo> locations;
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    std::vector<engine::Subscription> provided;
};

TEST_F(ShippedScenesTest, EveryLocationsSceneRegistersTheModulesOfItsLayout) {
    for (const char* name : {"TownClinic", "HillsideSanatorium"}) {
        auto layout = assets.Load<LocationLayout>(std::string("Game/Data/Locations/") + name + "Layout");
        ASSERT_NE(layout, nullptr) << name;
        LocationSlot layoutSlot;
        LocationModules fromLayout(layout->Location(), layoutSlot, *modules, *params, nullptr, nullptr);
        std::shared_ptr<LocationInfo> record;
        ASSERT_TRUE(locations->TryGet(layout->Location(), record));
        // The layout's tree gets the root's params as the location controller gives them.
        LocationSlot sceneSlot;
        LocationTimeSlot timeSlots;
        engine::ContainerBuilder slotScope;
        slotScope.RegisterInstance(timeSlots);
        // The container lives only for this statement. The time slots it hands over are a local of
        // the loop and stay alive as long as the location that uses them.
        slotScope.Build("time")->Inject(sceneSlot);
        LocationController location(record, sceneSlot,
                                    LocationController::Tables{*locations, *params, *modules}, time,
                                    frames.loop.Application());
        // With these params given to both trees, the root lines can differ only by what the layout
        // or the scene adds.
        for (const auto& [id, param] : location.RootModule().Params())
            fromLayout.RootModule().TryAddParam(id, param->Value());
        LocationLayoutLoader::Load(*layout, fromLayout);

        engine::SceneObject& scopeObject = world.CreateObject(std::string(name) + "Scope");
        // Kept asleep until its fields are filled; waking it is what lets the scope configure
        // itself.
        scopeObject.SetActive(false);
        auto& scope = scopeObject.AddComponent<ShownLocation>();
        scope.location = &location;
        scope.locations = locations.get();
        scope.modules = modules.get();
        scopeObject.SetActive(true);
        engine::Scene* scene = nullptr;
        {
            // The parent applies to scopes made while this guard lives. The block ends it right
            // after the load, so nothing created later picks up this location by accident.
            auto parent = engine::LifetimeScope::EnqueueParent(scope);
            scene = engine::SceneLoader(world, assets).Load(LocationScenes::PathOf(*layout->Location()));
        }
        // The log is added to the message because a failed load explains itself there.
        ASSERT_NE(scene, nullptr) << name << Errors();
        EXPECT_EQ(scene->Name(), name);
        // The views register by the end of this frame; before it the location's tree is not ready
        // to compare.
        frames.Frame();
        EXPECT_TRUE(location.IsRegistrationFinished()) << name;
        EXPECT_EQ(Shape(location.ModuleTree()), Shape(fromLayout)) << name;
        EXPECT_EQ(Errors(), "") << name;
        // The scene goes before the scope it was injected from. The last frame lets both finish
        // while the location and its slots, locals of this pass, still exist.
        world.UnloadScene(*scene);
        world.Destroy(scopeObject);
        frames.Frame();
    }
}

}  // namespace
}  // namespace bw
