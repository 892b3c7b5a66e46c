/*
 * Follows the units table from its authored asset, through a grid of text cells given to Read, to
 * a tab-separated table fetched over HTTP. Each test starts with the authored table, and both Read
 * and FetchData put new records in place of the old ones, so a record has to be looked up again
 * afterwards. The expected values show how cells become numbers, effects and defaults, and how a
 * record is joined with its id record and its group.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/units/UnitsFixture.h"
#include "engine/net/HttpClient.h"
#include "support/FrameWait.h"
#include "support/TestServices.h"

namespace bw {
namespace {

class UnitsInfoTest : public test::UnitsFixture {
protected:
    using Grid = RemoteData::Table;

    // Puts the two heading rows above the data: section titles first, column titles second. The
    // title enter stands over column 8, counted from zero, and covers 8 to 10 because the titles
    // after it are blank; exit covers 11 and stay 12. MoneySoft and Comfort each occur twice, and
    // only the section tells their columns apart.
    static Grid WithHeader(std::vector<std::vector<std::string>> rows) {
        Grid grid{{"", "", "", "", "", "", "", "", "enter", "", "", "exit", "stay"},
                  {"Location", "Unit", "Initial", "Max", "StayDays", "IsolationHours", "Spawn", "Passive",
                   "MoneySoft", "Comfort", "Reputation", "MoneySoft", "Comfort"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        return grid;
    }

    // Members are initialised in the order they are declared, so the parameters are loaded before
    // the units table and both are held for the whole test.
    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<UnitsInfo> units = Units();
};

TEST_F(UnitsInfoTest, TheAuthoredTableJoinsEachRecordWithItsGroup) {
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
    EXPECT_TRUE(units->IsReady()) << "a table that does not fetch is ready with its authored rows";
    ASSERT_EQ(units->All().size(), 4u);
    auto patient = Record(*units, "Patient");
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(patient->AmountInitial(), 2);
    EXPECT_EQ(patient->AmountMax(), 5);
    EXPECT_EQ(patient->StayParamThreshold(), 300);
    EXPECT_EQ(patient->IsolationDuration(), engine::TimeSpan(4, 0, 0));
    EXPECT_FLOAT_EQ(patient->SpawnProbability(), 1.0f);
    EXPECT_EQ(patient->PassiveAbility(), "Calm_Recovery");
    EXPECT_EQ(patient->Group(), Group("Guests"));
    EXPECT_EQ(patient->HomeModuleId(), Module("Room"));
    EXPECT_EQ(patient->Icon(), "patient") << "the id record's own picture";
    EXPECT_EQ(patient->Avatar(), "") << "neither record has one";
    EXPECT_EQ(patient->ParamsContainerId()->Name(), "Units");
    ASSERT_EQ(patient->EnterEffects().Effects().size(), 1u);
    ASSERT_EQ(patient->ExitEffects().Effects().size(), 2u);
    EXPECT_EQ(patient->ExitEffects().Effects()[1].ParamId(), Param("Reputation"));
    EXPECT_TRUE(Record(*units, "Chef")->IsStayEndless());
    EXPECT_EQ(Record(*units, "Chef")->StayDuration(), engine::TimeSpan::MaxValue()) << "saturates";

    // A lookup by group takes in the groups beneath it: Vip belongs to Vips, which lies under
    // Guests, so Guests gives two records and Vips one.
    EXPECT_EQ(units->Get(Location("Town"), Group("Guests")).size(), 2u) << "Patient and Vip";
    EXPECT_EQ(units->Get(Location("Town"), Group("Vips")).size(), 1u);
    // A location without records gives an empty list here, while TryGet reports it by returning
    // false.
    EXPECT_TRUE(units->Get(Location("Hill"), Group("Guests")).empty());
    const UnitsInfo::Records* town = nullptr;
    EXPECT_TRUE(units->TryGet(Location("Town"), town));
    EXPECT_FALSE(units->TryGet(Location("Hill"), town));
    const UnitsGroupInfo* chefs = nullptr;
    ASSERT_TRUE(units->TryGet(Group("Chefs"), chefs));
    EXPECT_EQ(chefs->HomeModuleId(), Module("Kitchen"));
    EXPECT_TRUE(units->IsUnitParamId(Param("Reputation"))) << "a common param";
    EXPECT_TRUE(units->IsUnitParamId(Param("Orphan"))) << "a group's own";
    // MoneySoft heads effect columns, but that alone does not make it a parameter of units.
    EXPECT_FALSE(units->IsUnitParamId(Param("MoneySoft")));
}

TEST_F(UnitsInfoTest, CellsSectionsAndBadRowsAsTheTableReaderReadsThem) {
    // Of these six rows two name something unknown and one is blank, which leaves two records for
    // Patient and one for Vip.
    units->Read(WithHeader({
        {"Town", "Patient", "250%", "x", "3.9", "1.5", "0.25", "", "10", "15%", "", "100", "2"},
        {"Nowhere", "Patient"},
        {"Town", "Ghost"},
        {"Town", "Vip", "1", "2", "", ""},
        {""},
        {"Town", "Patient", "9"},
    }));
    ASSERT_EQ(units->All().size(), 3u) << "the duplicate is read, the unknown rows are not";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Unknown location Nowhere"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Unknown unit Ghost"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UnitInfo with Town/Patient is duplicated"));

    auto patient = Record(*units, "Patient");
    // The cell 250% is read as 2.5 and cut to 2. The later row's 9 is kept in All but is not what
    // a lookup by location and unit finds.
    EXPECT_EQ(patient->AmountInitial(), 2) << "the first record of the pair wins";
    // The cell x is not a number and gives 0.
    EXPECT_EQ(patient->AmountMax(), 0);
    EXPECT_EQ(patient->StayDays(), 3);
    // The threshold goes with the whole days: 3.9 is cut to 3 and the threshold is 300, not 390.
    EXPECT_EQ(patient->StayParamThreshold(), 300);
    EXPECT_EQ(patient->IsolationHours(), 1);
    const auto enter = patient->EnterEffects().Effects();
    ASSERT_EQ(enter.size(), 2u) << "enter spans its blank-titled columns; the blank cell gives nothing";
    EXPECT_FALSE(enter[0].IsMultiplier());
    EXPECT_TRUE(enter[1].IsMultiplier());
    // A percent sign in an effect cell does two things: it scales 15 to 0.15 and marks the effect
    // as a multiplier, whereas the plain 10 beside it is none.
    EXPECT_DOUBLE_EQ(enter[1].Value(), 0.15);
    ASSERT_EQ(patient->ExitEffects().Effects().size(), 1u) << "exit starts where its title stands";
    EXPECT_EQ(patient->StayEffects().Effects()[0].ParamId(), Param("Comfort"));

    auto vip = Record(*units, "Vip");
    EXPECT_EQ(vip->StayDays(), 10675199) << "a blank cell gives the longest duration";
    // The longest duration from a blank cell is still not the endless stay that Chef has in the
    // authored table, so the two must be told apart by IsStayEndless.
    EXPECT_FALSE(vip->IsStayEndless());
    // This is the same longest duration in whole hours: 10675199 days make 256204776 hours, and
    // the remaining part of a day adds two more.
    EXPECT_EQ(vip->IsolationHours(), 256204778);
    EXPECT_TRUE(vip->EnterEffects().Effects().empty()) << "a short row reads its missing cells as blank";
}

TEST_F(UnitsInfoTest, AKindNoGroupListsFallsBackToTheUnknownGroup) {
    // Two columns are enough for a table; what the row does not give comes from defaults. Stray is
    // a known kind, so its row is kept although it has no group.
    units->Read({{""}, {"Location", "Unit"}, {"Town", "Stray"}});
    auto stray = Record(*units, "Stray");
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->Group(), nullptr);
    // IdInfo gives a record even when the kind has none, so it can be dereferenced without a
    // check; its null Id tells the stand-by record from a real one.
    EXPECT_EQ(stray->IdInfo()->Id(), nullptr) << "an id record with every field unset";
    EXPECT_EQ(stray->Icon(), "unknown");
    EXPECT_EQ(stray->Avatar(), "unknown_avatar");
    EXPECT_EQ(stray->IconColor().R8(), 0x80);
    EXPECT_TRUE(units->Get(Location("Town"), Group("Guests")).empty());
}

// The table refreshed from a table the local services publish.
TEST_F(UnitsInfoTest, AFetchedTableReplacesTheRecords) {
    test::TestServices services;
    ASSERT_TRUE(services.IsRunning());
    engine::HttpClient http{frames.scheduler.MainThread()};
    units->SetHttpClient(&http);
    units->dataUrl = services.Url("/tables/example.tsv");
    // The published text has the same two heading rows as WithHeader. The eight leading tabs place
    // enter above the ninth column, MoneySoft, so the 30 becomes an enter effect.
    services.SwitchReply("/tables/example.tsv",
                         {{"body",
                           "\t\t\t\t\t\t\t\tenter\n"
                           "Location\tUnit\tInitial\tMax\tDays\tHours\tSpawn\tPassive\tMoneySoft\n"
                           "Town\tPatient\t4\t7\t1\t1\t1\t\t30\n"}});
    // Declared before the subscription whose callback writes to it, so it is destroyed after it.
    std::vector<bool> ready;
    engine::Subscription updates =
        units->OnDataUpdate.Subscribe([&](const bool& flag) { ready.push_back(flag); });
    units->FetchData();
    // The answer arrives through the main thread's scheduler, so frames have to run before it can
    // be seen. The wait ends at the first update, and the list then holds just that one.
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return !ready.empty(); }));
    EXPECT_EQ(ready, std::vector<bool>{true});
    // The four authored records are replaced, not merged with the fetched one.
    ASSERT_EQ(units->All().size(), 1u);
    auto patient = Record(*units, "Patient");
    EXPECT_EQ(patient->AmountMax(), 7);
    EXPECT_DOUBLE_EQ(patient->EnterEffects().Effects()[0].Value(), 30);
    EXPECT_EQ(patient->Group(), Group("Guests"));
}

}  // namespace
}  // namespace bw
