/*
 * Loads the shipped needs, intents, infirmary and isolator assets together and checks that they
 * fit each other. The fixture builds the loop, world, asset database and singleton run, then
 * registers the types, and only the test body loads anything. After checking that loading logged
 * no warning or error, the test walks the needs of two named locations and follows the ids in the
 * needs and infirmary records to the intents and limits they refer to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "data/locations/LocationIds.h"
#include "data/modules/InfirmaryInfo.h"
#include "data/modules/IsolatorInfo.h"
#include "data/modules/ModuleTypes.h"
#include "data/params/ParamTypes.h"
#include "data/profiles/IntentsInfo.h"
#include "data/profiles/ProfileTypes.h"
#include "data/schedule/ScheduleTypes.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/supplies/NecessityTypes.h"
#include "data/units/UnitTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The needs, intents, infirmary and isolator the game ships in content/.
class ShippedNecessitiesTest : public testing::Test {
protected:
    // The members below are already built when this body runs. The database holds the shared
    // registry, so the types only have to be registered before the first Load in a test.
    ShippedNecessitiesTest() {
        engine::TypeRegistry& registry = engine::TypeRegistry::Shared();
        ParamTypes::Register(registry);
        ModuleTypes::Register(registry);
        ScheduleTypes::Register(registry);
        UnitTypes::Register(registry);
        ProfileTypes::Register(registry);
        NecessityTypes::Register(registry);
    }

    // The order of these members matters: the world takes the loop, and the singleton run takes
    // the world and the database. They are destroyed in reverse, so none outlives what it was
    // given.
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

TEST_F(ShippedNecessitiesTest, EveryClinicHasHungerHygieneAndSicknessWithTheirIntentsAndStays) {
    auto needs = assets.Load<NecessitiesInfo>("Game/Data/Necessities/NecessitiesInfo");
    auto intents = assets.Load<IntentsInfo>("Game/Data/Intents/IntentsInfo");
    auto infirmary = assets.Load<InfirmaryInfo>("Game/Data/Infirmary/InfirmaryInfo");
    auto isolator = assets.Load<IsolatorInfo>("Game/Data/Isolator/IsolatorInfo");
    ASSERT_TRUE(needs && intents && infirmary && isolator);
    // Checked right after the four loads, so that a file which loads but complains fails here too.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

    for (const char* location : {"TownClinic", "HillsideSanatorium"}) {
        const LocationId* id = nullptr;
        ASSERT_TRUE(LocationIds::TryGet(location, id)) << location;
        std::vector<std::string> params;
        for (const auto& need : needs->GetNecessities(id)) {
            params.push_back(need->ParamId()->Name());
            // Since the value falls with time, the critical threshold has to be above the fatal
            // one to be reached first.
            EXPECT_LT(need->Generation(), 0) << location << " " << params.back() << " falls with time";
            EXPECT_GT(need->ThresholdCritical(), need->ThresholdFatal()) << location << " " << params.back();
        }
        // Compares the whole list, so a missing need, an extra one or a different order fails.
        EXPECT_EQ(params, (std::vector<std::string>{"Hunger", "Hygiene", "Sickness"})) << location;
    }
    // Only the presence of a record for the two ids is checked; the pointer is reused.
    const IntentInfo* intent = nullptr;
    EXPECT_TRUE(intents->TryGet(needs->CriticalIntentId(), intent));
    EXPECT_TRUE(intents->TryGet(needs->FatalIntentId(), intent));
    ASSERT_TRUE(needs->GuardGroup());
    EXPECT_EQ(needs->GuardGroup()->Name(), "Guards");
    EXPECT_FLOAT_EQ(needs->CriticalValue(), 30);
    const NecessityLimitsInfo* limits = nullptr;
    // Links two assets: the param that the infirmary names as its sickness must have limits in the
    // needs asset.
    EXPECT_TRUE(needs->TryGetLimits(infirmary->SickParamId(), limits)) << "doctors hold sickness back";
    ASSERT_TRUE(infirmary->InfirmaryModuleId() && isolator->ModuleId() && isolator->IsolationGroup());
    EXPECT_EQ(infirmary->SickParamId()->Name(), "Sickness");
}

}  // namespace
}  // namespace bw
