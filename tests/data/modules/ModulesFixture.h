#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestPaths.h"
#include "data/locations/LocationIds.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModuleTypes.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTypes.h"
#include "data/params/ParamsInfo.h"
#include "data/schedule/ScheduleTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw::test {

// One run over the module content of tests/fixtures/modules: two locations (Town, Hill), the module kinds
// Root, Room, Bed, Kitchen and Lamp, a params table, a module table of the town, and a schedule with the
// jobs Breakfast, Night (over midnight), AllDay and Blink (one second long).
class ModulesFixture : public testing::Test {
protected:
    ModulesFixture() : ModulesFixture(std::string(BW_TEST_FIXTURES_DIR) + "/modules") {}
    // The same over another content folder.
    explicit ModulesFixture(const std::string& content) : assets{content, engine::TypeRegistry::Shared()} {
        ParamTypes::Register(engine::TypeRegistry::Shared());
        ModuleTypes::Register(engine::TypeRegistry::Shared());
        ScheduleTypes::Register(engine::TypeRegistry::Shared());
    }

    static const ParamId* Param(const char* name) {
        const ParamId* id = nullptr;
        EXPECT_TRUE(ParamIds::TryGet(name, id)) << name;
        return id;
    }
    static const ModuleId* Module(const char* name) {
        const ModuleId* id = nullptr;
        EXPECT_TRUE(ModuleIds::TryGet(name, id)) << name;
        return id;
    }
    static const LocationId* Location(const char* name) {
        const LocationId* id = nullptr;
        EXPECT_TRUE(LocationIds::TryGet(name, id)) << name;
        return id;
    }
    std::shared_ptr<ParamsInfo> Params() { return assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo"); }
    std::shared_ptr<ModulesInfo> Modules() {
        return assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    }

    LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{std::string(BW_TEST_FIXTURES_DIR) + "/modules",
                                 engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

}  // namespace bw::test
