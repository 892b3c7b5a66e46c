/*
 * Loads the shipped items, carts, food, visiting, garbage and units assets and cross-checks them
 * for every listed location. The list of locations comes from the locations asset, and each
 * location's layout is loaded by a path made from its name. Item capacities and the visit place
 * are then looked up among the modules of that layout, which ties the supply tables to the scenes
 * they serve. The fixture registers the types before the test body loads anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationLayout.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModuleTypes.h"
#include "data/params/ParamTypes.h"
#include "data/schedule/ScheduleTypes.h"
#include "data/supplies/CartsInfo.h"
#include "data/supplies/FoodInfo.h"
#include "data/supplies/GarbageInfo.h"
#include "data/supplies/ItemsInfo.h"
#include "data/supplies/PatientCareTypes.h"
#include "data/supplies/VisitingInfo.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// What the game ships in content/ for the patients' supplies, visits and garbage: the item kinds in the
// order the carts rely on, and for every location its item records with their capacities, a food and a
// clothes cart, a visit place its layout holds, and its garbage settings; the first has its cleaners.
class ShippedPatientCareTest : public testing::Test {
protected:
    // An asset can refer to types of several modules, so all five groups are registered before the
    // first Load.
    ShippedPatientCareTest() {
        ParamTypes::Register(engine::TypeRegistry::Shared());
        ModuleTypes::Register(engine::TypeRegistry::Shared());
        ScheduleTypes::Register(engine::TypeRegistry::Shared());
        UnitTypes::Register(engine::TypeRegistry::Shared());
        PatientCareTypes::Register(engine::TypeRegistry::Shared());
    }

    // Later members are built from earlier ones: the loop goes into the world, and the world and
    // the database go into the singleton run. Keep this order when adding members.
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

TEST_F(ShippedPatientCareTest, EveryClinicHasItsItemsCartsVisitsAndGarbage) {
    auto items = assets.Load<ItemsInfo>("Game/Data/Items/ItemsInfo");
    auto carts = assets.Load<CartsInfo>("Game/Data/Carts/CartsInfo");
    auto food = assets.Load<FoodInfo>("Game/Data/Carts/FoodInfo");
    auto visiting = assets.Load<VisitingInfo>("Game/Data/Visiting/VisitingInfo");
    auto garbage = assets.Load<GarbageInfo>("Game/Data/Garbage/GarbageInfo");
    auto units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    ASSERT_TRUE(items && carts && food && visiting && garbage && units);
    // These counts cover the six loads above. The locations and layouts are loaded later, so what
    // they log is not counted here.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

    // With fewer than two kinds, front and back would be the same item, and the two food checks
    // below would contradict each other. The order of the item ids is therefore part of what the
    // content must keep.
    ASSERT_GE(ItemIds::All().size(), 2u);
    EXPECT_TRUE(food->IsFood(ItemIds::All().front())) << "the kitchens make the first item kind";
    EXPECT_FALSE(food->IsFood(ItemIds::All().back())) << "the laundry the last";
    EXPECT_NE(food->EatJobId(), nullptr);

    // The clinics are the listed locations; the mini-game's location has none of this.
    const auto clinics = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    ASSERT_NE(clinics, nullptr);
    for (const auto& record : clinics->All()) {
        // An unlisted location is skipped whole, before its layout is looked for.
        if (!record->IsListed()) continue;
        const LocationId* location = record->Id();
        SCOPED_TRACE(location->Name());
        auto layout = assets.Load<LocationLayout>("Game/Data/Locations/" + location->Name() + "Layout");
        ASSERT_NE(layout, nullptr);
        // The first module of a layout has to be the root, because its params are searched for the
        // item capacities below.
        const auto& root = layout->Modules().front();
        ASSERT_EQ(root.module, ModuleIds::Root());
        for (const ItemId* kind : {ItemIds::All().front(), ItemIds::All().back()}) {
            // Within this loop, record means the item record and hides the location record of the
            // outer loop.
            const ItemInfo* record = nullptr;
            ASSERT_TRUE(items->TryGet(location, kind, record)) << kind->Name();
            // The item names its capacity param, and the root module must hold that same param;
            // this compares ids, not amounts.
            EXPECT_NE(std::ranges::find(root.params, record->CapacityParamId()), root.params.end())
                << "the root holds the capacity of " << kind->Name();
            EXPECT_FALSE(record->UsageEffects().Effects().empty());
        }
        int foodCarts = 0;
        int clothCarts = 0;
        // Carts are told apart by a part of their name, in exact case: a name with "Food" adds 1
        // to the first count and one with "Cloth" adds 1 to the second. Renaming a cart kind can
        // therefore fail this test even when the cart itself is unchanged.
        for (const CartInfo* cart : carts->Get(location)) {
            const std::string name = cart->id->Name();
            foodCarts += name.find("Food") != std::string::npos;
            clothCarts += name.find("Cloth") != std::string::npos;
            EXPECT_GT(cart->capacity, 0);
            EXPECT_FALSE(cart->activeJobs.empty());
        }
        EXPECT_EQ(foodCarts, 1);
        EXPECT_EQ(clothCarts, 1);

        // One matching module is enough; the layout may hold several.
        EXPECT_TRUE(std::ranges::any_of(layout->Modules(), [&](const auto& view) {
            return view.module == visiting->VisitPlace();
        })) << "a visit place";
        const GarbageItemInfo* settings = nullptr;
        ASSERT_TRUE(garbage->TryGet(location, settings));
        // A default TimeSpan is zero, so the spawn period must be positive. The table reader turns
        // a period it cannot parse into 1 minute, which would pass here.
        EXPECT_GT(settings->SpawnPeriod(), engine::TimeSpan());
        EXPECT_GT(settings->CleanerRate(), 0);
        EXPECT_FALSE(settings->Grades().empty());
    }
    // The garbage asset names the unit kind that cleans, and the units asset must have that kind
    // for the first location id. AmountMax above 0 means that at least one may exist there; other
    // locations are not checked for this.
    std::shared_ptr<UnitInfo> cleaner;
    ASSERT_TRUE(units->TryGet(LocationIds::All().front(), garbage->GarbageCollector(), cleaner));
    EXPECT_GT(cleaner->AmountMax(), 0) << "the first clinic has cleaners";
}

}  // namespace
}  // namespace bw
