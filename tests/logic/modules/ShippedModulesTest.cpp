#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPaths.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationLayout.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModuleTypes.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamTypes.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsGroups.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "logic/locations/LocationLayoutLoader.h"
#include "logic/modules/LocationModules.h"
#include "logic/units/UnitGroupParams.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The module table and the layouts that the game ships: both locations build headless from their
// layouts, every module has its row, and buying everything in table order never runs into a limit.
class ShippedModulesTest : public testing::Test {
protected:
    ShippedModulesTest() {
        ParamTypes::Register(engine::TypeRegistry::Shared());
        ModuleTypes::Register(engine::TypeRegistry::Shared());
        UnitTypes::Register(engine::TypeRegistry::Shared());
        params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
        modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
        locations = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
    std::shared_ptr<ParamsInfo> params;
    std::shared_ptr<ModulesInfo> modules;
    std::shared_ptr<LocationsInfo> locations;
};

// The wards' beds are limited by the patients' capacity maximum, which the units count from the last grades
// of the wards (six of 4 beds in the town, eight of 6 in the sanatorium) once the modules are registered. The
// root holds no maximum of its own, neither from its layout nor from the locations' root params: the units
// would then keep none, and the garbage would come as if the clinic had a single bed.
TEST_F(ShippedModulesTest, EveryLocationBuildsFromItsLayoutAndCanBeBoughtOutWithoutLimits) {
    ASSERT_TRUE(params && modules && locations);
    const UnitsGroup* guests = nullptr;
    ASSERT_TRUE(UnitsGroups::TryGet("Guests", guests));
    for (const auto& [name, beds] : {std::pair{"TownClinic", 24}, std::pair{"HillsideSanatorium", 48}}) {
        auto layout = assets.Load<LocationLayout>(std::string("Game/Data/Locations/") + name + "Layout");
        ASSERT_NE(layout, nullptr) << name;
        LocationSlot slot;
        LocationModules tree(layout->Location(), slot, *modules, *params, nullptr, nullptr);
        ASSERT_TRUE(tree.RootModule().TryAddParam(ParamIds::MoneySoft(), 1e12));
        for (const ParamId* id : locations->RootParamIds()) tree.RootModule().TryAddParam(id, 0);
        LocationLayoutLoader::Load(*layout, tree);
        EXPECT_TRUE(tree.IsRegistrationFinished());
        EXPECT_FALSE(log->Contains(engine::LogLevel::Information, "is not found")) << name;
        const UnitGroupParams groups(tree.RootModule(), UnitsGroups::All());
        groups.AddLastGradeCapacities(tree.RootModule());
        ASSERT_NE(groups.CapacityMax(guests), nullptr) << name;
        EXPECT_EQ(groups.CapacityMax(guests)->Value(), beds) << name;

        // Buy every grade of every module, paying each price.
        IParam* money = nullptr;
        ASSERT_TRUE(tree.RootModule().TryGetParam(ParamIds::MoneySoft(), money));
        for (bool bought = true; bought;) {
            bought = false;
            for (ModuleController* module : tree.Modules()) {
                if (!module || !module->IsNextGradeAvailable() ||
                    (module->Parent() && !module->Parent()->IsOwned()))
                    continue;
                std::vector<const ParamId*> fails;
                ASSERT_TRUE(module->CanApplyNextGrade(fails)) << name << " " << module->ToString();
                ParamEffect price;
                if (module->NextGrade().TryGetGrading(ParamIds::MoneySoft(), price))
                    money->SetValue(money->Value() + price.Value());
                module->Upgrade();
                module->FinishUpgrade();
                bought = true;
            }
        }
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << name;
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u) << name;
    }
}

TEST_F(ShippedModulesTest, TheFirstWardIsGivenTheSecondIsCheapAndPricesOutgrowIncome) {
    ASSERT_TRUE(modules);
    const LocationId* town = nullptr;
    ASSERT_TRUE(LocationIds::TryGet("TownClinic", town));
    const ModuleId* room = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Room", room));
    std::shared_ptr<ModuleInfo> given;
    std::shared_ptr<ModuleInfo> first;
    std::shared_ptr<ModuleInfo> last;
    ASSERT_TRUE(modules->TryGet(town, room, 0, given));
    ASSERT_TRUE(modules->TryGet(town, room, 1, first));
    ASSERT_TRUE(modules->TryGet(town, room, 5, last));
    auto value = [](const ModuleInfo& info, int grade, const ParamId* param) {
        ParamEffect effect;
        return info.GetGrade(grade).TryGetSince(param, effect) ? effect.Value() : 0.0;
    };
    EXPECT_EQ(value(*given, 0, ParamIds::MoneySoft()), 0) << "a new clinic has its first ward";
    EXPECT_LT(value(*given, 1, ParamIds::MoneySoft()), 0) << "and pays for its next grade";
    const double firstPrice = -value(*first, 0, ParamIds::MoneySoft());
    EXPECT_GT(firstPrice, 0);
    EXPECT_LE(firstPrice, 20);
    ParamEffect duration;
    // Named, so that the remote balance prices the room (it prices only grades with before effects).
    ASSERT_TRUE(first->GetGrade(0).TryGetBefore(ParamIds::UpgradeDuration(), duration));
    EXPECT_EQ(duration.Value(), 0) << "built at once";
    const double priceGrowth =
        value(*last, 2, ParamIds::MoneySoft()) / value(*first, 0, ParamIds::MoneySoft());
    const double incomeGrowth =
        value(*last, 2, ParamIds::MoneyGeneration()) / value(*first, 0, ParamIds::MoneyGeneration());
    EXPECT_GT(priceGrowth, incomeGrowth);
}

}  // namespace
}  // namespace bw
