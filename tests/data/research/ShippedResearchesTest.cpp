/*
 * Loads the researches and quests from the content folder and checks that they are complete. The
 * log is checked right after the load, and then the records are walked for their counts, times,
 * looks and bonuses, or for the number of quests at each listed location. An edit of that content
 * can thus fail these tests without any change to the code.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestPaths.h"
#include "data/DataTypes.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationsInfo.h"
#include "data/quests/QuestsInfo.h"
#include "data/research/ResearchesInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/ScopedCapture.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

// The research area, the talent and the quests that the game ships in content/.
class ShippedResearchesTest : public testing::Test {
protected:
    ShippedResearchesTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    // As the last member, the capture starts after the run is set up, so messages from that setup
    // do not enter the zero counts below.
    engine::ScopedCapture log;
};

TEST_F(ShippedResearchesTest, OneAreaAndOneThreeLevelTalentEveryRowRead) {
    auto researches = assets.Load<ResearchesInfo>("Game/Data/Researches/ResearchesInfo");
    ASSERT_TRUE(researches);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    int areas = 0;
    int talents = 0;
    for (const auto& record : researches->All()) {
        if (const auto* area = dynamic_cast<const ModuleResearchInfo*>(record.get())) {
            ++areas;
            EXPECT_NE(area->Module().Id(), nullptr);
            EXPECT_FALSE(area->Preview().empty()) << "every area has its look";
        }
        if (const auto* talent = dynamic_cast<const TalentResearchInfo*>(record.get())) {
            ++talents;
            // The size has to be checked first: GetGrade clamps its index, so on a shorter talent
            // GetGrade(2) would quietly return an earlier grade.
            ASSERT_EQ(talent->Grades().size(), 3u);
            for (int level = 0; level < 3; ++level) EXPECT_GT(talent->GetDuration(level).TotalSeconds(), 0);
            EXPECT_FALSE(talent->GetGrade(2).afterEffects.empty()) << "the last level grants a bonus";
        }
    }
    EXPECT_EQ(areas, 2);
    EXPECT_EQ(talents, 2);
    EXPECT_NE(researches->ModuleId(), nullptr);
}

TEST_F(ShippedResearchesTest, ThreeToFiveQuestsForEveryLocation) {
    auto quests = assets.Load<QuestsInfo>("Game/Data/Quests/QuestsInfo");
    ASSERT_TRUE(quests);
    // The count is taken before the locations are loaded, so their messages cannot be mistaken for
    // those of the quests.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u) << "every row builds";
    // The clinics are the listed locations; the mini-game's location has none of this.
    const auto clinics = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    ASSERT_NE(clinics, nullptr);
    for (const auto& record : clinics->All()) {
        if (!record->IsListed()) continue;
        const LocationId* location = record->Id();
        QuestsInfo::List list;
        // A location without quests ends the test here, while a wrong number of quests is reported
        // and the loop goes on.
        ASSERT_TRUE(quests->TryGet(location, list)) << location->Name();
        EXPECT_GE(list.size(), 3u) << location->Name();
        EXPECT_LE(list.size(), 5u) << location->Name();
    }
}

}  // namespace
}  // namespace bw
