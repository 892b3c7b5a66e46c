/*
 * Loads the shipped profile, reward and recovery assets and checks that they fit together.
 * Registering the types comes first, then each asset is loaded by path and its ids are followed
 * into the others: locations to profiles, profiles to traits, profiles to reward cards. A gap in
 * the content fails here with the name of the record concerned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeindex>

#include "TestPaths.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModuleTypes.h"
#include "data/params/ParamTypes.h"
#include "data/profiles/ProfileTypes.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/profiles/RecoveryMessage.h"
#include "data/profiles/RemoteProfilesRewardInfo.h"
#include "data/schedule/ScheduleTypes.h"
#include "data/units/UnitTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The profiles the game ships in content/: every clinic offers profiles to its patients, every trait of
// every tree has a record, and the records use every trait kind.
class ShippedProfilesTest : public testing::Test {
protected:
    ShippedProfilesTest() {
        // The members below are already built when this body runs. The asset database was given
        // the same shared registry, so the types only have to be in it before a test makes its
        // first Load.
        ParamTypes::Register(engine::TypeRegistry::Shared());
        ModuleTypes::Register(engine::TypeRegistry::Shared());
        ScheduleTypes::Register(engine::TypeRegistry::Shared());
        UnitTypes::Register(engine::TypeRegistry::Shared());
        ProfileTypes::Register(engine::TypeRegistry::Shared());
    }

    // Declaration order matters: the world needs the loop, and the run needs both the world and
    // the assets. Destruction goes the other way round, so the run ends before what it was built
    // on.
    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::ScopedCapture log;
};

TEST_F(ShippedProfilesTest, EveryClinicOffersProfilesWhoseTraitsAllHaveRecords) {
    auto profiles = assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    ASSERT_NE(profiles, nullptr);
    // Counted before anything else is loaded, so a warning here comes from the fixture's setup or
    // the profiles asset.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    // The clinics are the listed locations; the mini-game's location has none of this.
    const auto clinics = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    ASSERT_NE(clinics, nullptr);
    for (const auto& record : clinics->All()) {
        if (!record->IsListed()) continue;
        const LocationId* location = record->Id();
        EXPECT_FALSE(profiles->GetProfileInfos(location).empty()) << location->Name();
    }
    std::set<std::type_index> kinds;
    for (const auto& row : profiles->RemoteProfiles()) {
        // Stops at the first row without a common part, since a row is of no use to the later
        // checks without it.
        ASSERT_NE(row.Common(), nullptr) << row.Id()->Name();
        for (const TraitId* trait : row.EnumerateTraitIds(false)) {
            const ITraitInfo* record = nullptr;
            ASSERT_TRUE(profiles->TryGet(trait, record)) << trait->Name();
            // typeid on the dereferenced record gives its concrete class, not ITraitInfo, so the
            // set ends up with one entry for each class in use.
            kinds.insert(typeid(*record));
        }
    }
    EXPECT_EQ(kinds.size(), 3u) << "plain, change and periodic-intent traits";

    auto rewards = assets.Load<RemoteProfilesRewardInfo>("Game/Data/Profiles/RemoteProfilesRewardInfo");
    ASSERT_NE(rewards, nullptr);
    for (const auto& common : profiles->CommonProfileInfos()) {
        const ProfileRewardInfo* card = nullptr;
        // A profile without a card would have no reward to look up, so the whole list is walked
        // and every gap is reported.
        EXPECT_TRUE(rewards->ProfilesRewardInfo().TryGetProfileReward(common->Id(), card))
            << common->Id()->Name();
    }
    auto recovery = assets.Load<RecoveryInfo>("Game/Data/Recovery/RecoveryInfo");
    ASSERT_NE(recovery, nullptr);
    EXPECT_EQ(recovery->RecoveryParamId()->Name(), "Recovery");
    EXPECT_NE(assets.Load<RecoveryMessage>("Game/Data/Recovery/RecoveryMessage"), nullptr);
}

}  // namespace
}  // namespace bw
