/*
 * Checks the needs table, its limits and a message tied to needs, by feeding rows and values
 * straight into a default-built NecessitiesInfo instead of loading a shipped asset. Rows go in
 * through Read and come back as text lines from Records, or through the lookups by location and
 * param. The known locations and params come from the module fixture, so an unknown name in a row
 * is one that the fixture lacks. The last test does the same for intent records, which are found
 * by the id pointer they were built with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/modules/ModulesFixture.h"
#include "data/profiles/IntentsInfo.h"
#include "data/profiles/ProfileTypes.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/supplies/NecessityStateMessage.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/LocalizationFixture.h"

namespace bw {
namespace {

class NecessitiesInfoTest : public test::ModulesFixture {
protected:
    // Runs before the test body, so the profile types are in the shared registry by the time a
    // JsonReader is given that registry.
    NecessitiesInfoTest() { ProfileTypes::Register(engine::TypeRegistry::Shared()); }

    // Location, param, generation, critical and fatal of every record.
    std::vector<std::string> Records() const {
        // std::to_string prints six decimals, so a generation of -10 becomes "-10.000000"; the
        // expected texts below are spelled that way. The rows keep the order of Necessities(),
        // which makes the comparison check order as well as content.
        std::vector<std::string> rows;
        for (const auto& n : info.Necessities()) {
            rows.push_back(n->Location()->Name() + " " + n->ParamId()->Name() + " " +
                           std::to_string(n->Generation()) + " " + std::to_string(n->ThresholdCritical()) +
                           " " + std::to_string(n->ThresholdFatal()));
        }
        return rows;
    }

    // GoogleTest builds a new fixture for each test, so rows or limits set in one test do not
    // reach the next.
    NecessitiesInfo info;
};

TEST_F(NecessitiesInfoTest, ReadsRowsWithKnownLocationAndParamAndCellsThatDoNotParseAsZero) {
    struct Case {
        const char* name;
        RemoteData::Table table;
        std::vector<std::string> records;
    };
    const RemoteData::Row section{"Needs"};
    const RemoteData::Row header{"Location", "Param", "Generation", "Critical", "Fatal"};
    // Rows are given without a title for the columns the code relies on: the fifth case has no
    // header row at all, and its "Town" row is still read from index 1. In that case "50%" becomes
    // 50 / 100 = 0.5, while "abc" becomes 0 and the record is kept.
    const Case cases[] = {
        {"empty", {}, {}},
        {"no known location", {section, header, {"Nowhere", "Hunger", "1", "2", "3"}}, {}},
        {"row 0 is never read", {{"Town", "Hunger", "1", "2", "3"}}, {}},
        {"unknown param skipped, the rest read",
         {section, header, {"Town", "Thirst", "1", "2", "3"}, {"Town", "Hunger", "-10", "30", "10"}},
         {"Town Hunger -10.000000 30.000000 10.000000"}},
        {"letters give 0, a per-cent sign divides",
         {section, {"Town", "Hunger", "abc", "50%", "1.5"}},
         {"Town Hunger 0.000000 0.500000 1.500000"}},
        {"a short row is left out",
         {section, {"Town", "Hunger", "1", "2"}, {"Hill", "Recovery", "1", "2", "3"}},
         {"Hill Recovery 1.000000 2.000000 3.000000"}},
    };
    // One info object takes the cases in turn, so they also show that Read replaces the earlier
    // records: the Hill case would otherwise still list the Town record of the case before it.
    for (const Case& c : cases) {
        info.Read(c.table);
        EXPECT_EQ(Records(), c.records) << c.name;
    }
}

TEST_F(NecessitiesInfoTest, ALocationsRecordsAreItsFirstRunWhileLookupsFindEveryRun) {
    // Town stands in rows 1 and 3 with Hill between them. GetNecessities(Town) therefore gives
    // just the Hunger record of row 1, while TryGet still finds the Recovery record of row 3.
    info.Read({{"Needs"},
               {"Town", "Hunger", "1", "2", "3"},
               {"Hill", "Hunger", "4", "5", "6"},
               {"Town", "Recovery", "7", "8", "9"}});
    const auto town = info.GetNecessities(Location("Town"));
    ASSERT_EQ(town.size(), 1u);
    EXPECT_EQ(town[0]->ParamId(), Param("Hunger"));
    std::shared_ptr<NecessityInfo> found;
    ASSERT_TRUE(info.TryGet(Location("Town"), Param("Recovery"), found));
    EXPECT_FLOAT_EQ(found->Generation(), 7);
    EXPECT_TRUE(info.IsNecessity(Location("Hill"), Param("Hunger")));
    EXPECT_FALSE(info.IsNecessity(Location("Hill"), Param("Recovery")));
    EXPECT_TRUE(info.GetNecessities(nullptr).empty());
    // The copied shared_ptr keeps the old record alive across the second Read. That Read builds a
    // new record with generation -1 instead of writing into the held one, which still says 1.
    const std::shared_ptr<NecessityInfo> held = town[0];
    info.Read({{"Needs"}, {"Town", "Hunger", "-1", "2", "3"}});
    EXPECT_FLOAT_EQ(held->Generation(), 1) << "a record taken earlier stays as it was";
}

TEST_F(NecessitiesInfoTest, LimitsTheCriticalValueAndTheCarryingOutNotice) {
    // SetParamLimits changes limits that exist and adds none: Hunger goes from 20..100 to the new
    // range, Recovery has no entry and gets none. The bounds are passed as 3, 1 and come out
    // ordered as 1..3.
    info.SetLimits({NecessityLimitsInfo(Param("Hunger"), FloatRange(20, 100), nullptr, 1, 0.5f)});
    info.SetParamLimits(Param("Hunger"), 3, 1);
    info.SetParamLimits(Param("Recovery"), 3, 1);
    const NecessityLimitsInfo* limits = nullptr;
    ASSERT_TRUE(info.TryGetLimits(Param("Hunger"), limits));
    EXPECT_EQ(limits->Range(), FloatRange(1, 3));
    EXPECT_FALSE(info.TryGetLimits(Param("Recovery"), limits));

    info.SetRange(FloatRange(0, 100));
    // The critical value follows the rate and the range: 0.3 on 0..100 gives 30, and 1.5 gives
    // 150, beyond the top of the range.
    info.SetCriticalRate(0.3f);
    EXPECT_FLOAT_EQ(info.CriticalValue(), 30);
    info.SetCriticalRate(1.5f);
    EXPECT_FLOAT_EQ(info.CriticalValue(), 150) << "not clamped";
    EXPECT_DOUBLE_EQ(info.GenerationPeriodSeconds().TotalSeconds(), 3600);

    test::LocalizationFixture texts;
    texts.StartGeneral("key\tEnglish\tRussian\ndead_carried\tCarried out\tВынесены\n");
    NecessityStateMessage message;
    const nlohmann::json record{{"m", {{"messageId", "dead_carried"}}}};
    engine::JsonReader reader(record, engine::TypeRegistry::Shared());
    reader("m", message);
    // Until a units delta is set, the localized text is the title and the message is empty.
    // Setting a delta puts the signed number in the title and moves the text to the message, so
    // the order of these checks matters.
    EXPECT_EQ(message.TitleText(), "Carried out");
    EXPECT_EQ(message.MessageText(), "");
    message.SetUnitsDelta(-2);
    EXPECT_EQ(message.TitleText(), "-2");
    EXPECT_EQ(message.MessageText(), "Carried out");
    message.SetUnitsDelta(3);
    EXPECT_EQ(message.TitleText(), "+3");
    EXPECT_EQ(message.BackgroundColor(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(NecessitiesInfoTest, IntentRecordsAreFoundByTheirId) {
    // The record is built with the very pointer that the lookup returns, and the same pointer is
    // used to find it again.
    const IntentId* walk = nullptr;
    ASSERT_TRUE(IntentIds::TryGet("Walk", walk));
    const IntentsInfo intents({std::make_shared<IntentInfo>(walk, "walk_icon")});
    const IntentInfo* found = nullptr;
    ASSERT_TRUE(intents.TryGet(walk, found));
    EXPECT_EQ(found->Icon(), "walk_icon");
    EXPECT_FALSE(intents.TryGet(nullptr, found));
    EXPECT_EQ(walk->ToLocalizationId(), "walk");
}

}  // namespace
}  // namespace bw
