/*
 * Checks the shipped units table against the groups, locations and scene files it depends on. The
 * first test looks up groups by name and then goes through the unit records of the first location.
 * The second reads scene files as plain text to find the locations with a visiting view, and
 * requires a visitor record for those. Both load the units asset through the database that the
 * fixture sets up, after the types have been registered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "data/locations/LocationIds.h"
#include "data/modules/ModuleTypes.h"
#include "data/params/ParamTypes.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsGroups.h"
#include "data/units/UnitsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The units the game ships in content/: the groups the code looks up by name, and a units table of the
// first clinic whose every kind has its group record and its home.
class ShippedUnitsTest : public testing::Test {
protected:
    // Runs after the members below are built and before a test loads the units asset, which is
    // when the types are needed.
    ShippedUnitsTest() {
        ParamTypes::Register(engine::TypeRegistry::Shared());
        ModuleTypes::Register(engine::TypeRegistry::Shared());
        UnitTypes::Register(engine::TypeRegistry::Shared());
    }

    // The world needs the loop, and the singleton run needs the world and the database, so these
    // are declared in that order and destroyed in reverse.
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

TEST_F(ShippedUnitsTest, TheFirstClinicHasItsGroupsKindsAndHomes) {
    auto units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

    const UnitsGroup* guests = nullptr;
    const UnitsGroup* chefs = nullptr;
    const UnitsGroup* staff = nullptr;
    ASSERT_TRUE(UnitsGroups::TryGet("Guests", guests));
    ASSERT_TRUE(UnitsGroups::TryGet("Chefs", chefs));
    ASSERT_TRUE(UnitsGroups::TryGet("staff", staff)) << "looked up ignoring case";
    EXPECT_TRUE(*chefs < *staff);
    // The three param ids are optional as far as the pointers go; for the guests they must be set.
    EXPECT_NE(guests->CountParamId(), nullptr);
    EXPECT_NE(guests->CapacityParamId(), nullptr);
    EXPECT_NE(guests->ExitsCountParamId(), nullptr);

    const LocationId* clinic = LocationIds::All().front();
    const UnitsInfo::Records* records = nullptr;
    ASSERT_TRUE(units->TryGet(clinic, records));
    for (const auto& record : *records) {
        EXPECT_NE(record->Group(), nullptr) << record->Id()->Name();
        EXPECT_NE(record->HomeModuleId(), nullptr) << record->Id()->Name();
        // A descriptor text such as "Patient_1" is a kind name, an underscore and an index. An
        // underscore inside a kind name would make it unclear where the name ends.
        EXPECT_EQ(record->Id()->Name().find('_'), std::string::npos) << "descriptor texts split at '_'";
    }
    // Narrows the records of the location to one group. The size is asserted first, because
    // front() on an empty list is undefined.
    const UnitsInfo::Records patients = units->Get(clinic, guests);
    ASSERT_EQ(patients.size(), 1u);
    const auto& patient = patients.front();
    EXPECT_GT(patient->SpawnProbability(), 0);
    EXPECT_GT(patient->StayParamThreshold(), 0);
    EXPECT_FALSE(patient->ExitEffects().Effects().empty()) << "a discharge pays";
    EXPECT_EQ(units->Get(clinic, chefs).size(), 1u);
}

// Every location scene with a visitors' bus brings runtime-only visitors: the kind has its record there.
TEST_F(ShippedUnitsTest, EveryLocationWithAVisitorsBusCanBringVisitors) {
    auto units = assets.Load<UnitsInfo>("Game/Data/Units/UnitsInfo");
    ASSERT_NE(units, nullptr);
    const UnitId* visitor = nullptr;
    ASSERT_TRUE(UnitIds::TryGet("Visitor", visitor));
    // Counts the scenes that were really checked. Without it, the test would pass with nothing
    // checked if the searched text stopped matching.
    int scenes = 0;
    for (const LocationId* location : LocationIds::All()) {
        // The scene file is named after the location. If it cannot be opened, the text is empty
        // and the location is skipped like one without a bus; the count at the end shows the loss.
        std::ifstream scene(std::filesystem::path(BW_CONTENT_DIR) / "Game/Scenes" /
                            (location->Name() + ".json"));
        const std::string text((std::istreambuf_iterator<char>(scene)), std::istreambuf_iterator<char>());
        // The quotes are part of the search, so only the complete type name matches and not a
        // longer name that contains it.
        if (text.find("\"Game.Scene.Units.VisitingView\"") == std::string::npos) continue;
        ++scenes;
        std::shared_ptr<UnitInfo> record;
        ASSERT_TRUE(units->TryGet(location, visitor, record)) << location->Name();
        // An initial amount of 0 means that the table places no visitors at the start, while the
        // record still has to give them a home.
        EXPECT_EQ(record->AmountInitial(), 0) << location->Name();
        EXPECT_NE(record->HomeModuleId(), nullptr) << location->Name();
    }
    EXPECT_EQ(scenes, 2) << "both clinics have the bus";
}

}  // namespace
}  // namespace bw
