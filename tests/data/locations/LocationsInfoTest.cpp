/*
 * Tests a table of locations filled in three ways: from the rows authored in the asset, from rows
 * handed to Read, and from tab-separated text fetched from a local service. Two header rows come
 * first and the later rows become records, found by location id. The fixture loads the asset
 * before each test body, so a test can tell whether a later read replaced the authored records or
 * left them alone. The fetching fixture adds an HTTP client, an address and a subscription that
 * tells when the data has arrived.
 */
#include "data/locations/LocationsInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/modules/ModulesFixture.h"
#include "engine/net/HttpClient.h"
#include "support/FrameWait.h"
#include "support/TestServices.h"

namespace bw {
namespace {

using Table = RemoteData::Table;

const RemoteData::Row Sections = {"Location", "Money", "", "Guests", "", "", "Prices", "Require", "", "List"};
// Cells are found by position, so the row literals below must line up with these ten columns. The
// heading at index 7 is itself data: it names the param that RequirePreviousParamId returns, and
// the cells under it are the amounts required.
const RemoteData::Row Columns = {"Id",  "Initial", "Income",     "Period", "Min",
                                 "Max", "Prices",  "Reputation", "",       "Listed"};

class LocationsInfoTest : public test::ModulesFixture {
protected:
    // A missing location is recorded as a failure and gives a null pointer, which callers
    // dereference at once, so ask only for locations the table is expected to have.
    std::shared_ptr<LocationInfo> Record(const char* location) {
        std::shared_ptr<LocationInfo> record;
        EXPECT_TRUE(table->TryGet(Location(location), record)) << location;
        return record;
    }

    // Initialized after the base fixture is complete, which is what makes its assets usable here.
    std::shared_ptr<LocationsInfo> table = assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
};

TEST_F(LocationsInfoTest, TheAuthoredTableGivesTheRecordsTheirOrderAndTheRequirementParam) {
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->IsReady()) << "a table that does not fetch is ready with its authored rows";
    ASSERT_EQ(table->All().size(), 2u);
    const auto town = Record("Town");
    EXPECT_DOUBLE_EQ(town->MoneySoftInitial(), 100);
    EXPECT_DOUBLE_EQ(town->MoneySoftBaseIncome(), 6);
    EXPECT_EQ(town->GuestsGroupPeriod(), engine::TimeSpan::FromSeconds(60));
    EXPECT_EQ(town->GuestsGroupSize(), IntRange(1, 2));
    EXPECT_TRUE(town->IsListed());
    EXPECT_EQ(town->Preview(), "town_preview") << "the authored preview survives the table";
    EXPECT_EQ(town->Teasers(), std::vector<std::string>{"town_teaser"});
    const auto hill = Record("Hill");
    EXPECT_DOUBLE_EQ(hill->PricesMultiplier(), 1.5);
    EXPECT_DOUBLE_EQ(hill->RequirePreviousParamAmount(), 50);
    EXPECT_TRUE(hill->Preview().empty()) << "a location the authored list lacks gets no preview";
    EXPECT_EQ(table->RequirePreviousParamId(), Param("Reputation"));
    EXPECT_TRUE(table->IsRootParamId(Param("Beds")));
    EXPECT_FALSE(table->IsRootParamId(Param("Comfort")));

    // The initial location is the first record, and the neighbours below follow the order of the
    // records too.
    EXPECT_EQ(table->InitialLocationId(), Location("Town"));
    const LocationId* other = nullptr;
    EXPECT_TRUE(table->TryGetSequent(Location("Town"), other));
    EXPECT_EQ(other, Location("Hill"));
    EXPECT_FALSE(table->TryGetSequent(Location("Hill"), other)) << "the last has no next";
    EXPECT_TRUE(table->TryGetPrevious(Location("Hill"), other));
    EXPECT_EQ(other, Location("Town"));
    EXPECT_FALSE(table->TryGetPrevious(Location("Town"), other)) << "the first has no previous";
}

TEST_F(LocationsInfoTest, CellsTakeTheirDefaultsAndRowsOfNoLocationAreSkipped) {
    table->Read({Sections,
                 Columns,
                 {"Hill", "", "x", "", "2", "", "", "", "", "TRUE"},
                 {"", "", "", "", "", "", "", "", "", ""},
                 {"Nowhere", "1", "1", "1", "1", "1", "1", "1", "", "true"},
                 {"Town", "1,5", "2.5", "30", "", "", "x", "7", "", "1"},
                 {"Hill", "9", "", "", "", "", "", "", "", "false"}});
    // Of the five data rows, the blank one and Nowhere are dropped, which leaves Hill, Town and
    // Hill.
    ASSERT_EQ(table->All().size(), 3u) << "two rows of one id give two records";
    const auto hill = Record("Hill");
    EXPECT_DOUBLE_EQ(hill->MoneySoftInitial(), 0) << "lookups find the first record of an id";
    // The text x is not a number and gives 0 here, while the same x under Prices gives 1 for Town
    // below: the default depends on the column.
    EXPECT_DOUBLE_EQ(hill->MoneySoftBaseIncome(), 0);
    EXPECT_EQ(hill->GuestsGroupSize(), IntRange(2, 2)) << "a blank maximum takes the minimum";
    EXPECT_TRUE(hill->IsListed()) << "true in any letter case";
    const auto town = Record("Town");
    EXPECT_DOUBLE_EQ(town->MoneySoftInitial(), 15) << "a comma groups digits";
    EXPECT_EQ(town->GuestsGroupSize().Min(), 0);
    EXPECT_EQ(town->GuestsGroupSize().Max(), 1) << "both blank give 0 to 1";
    EXPECT_DOUBLE_EQ(town->PricesMultiplier(), 1);
    EXPECT_DOUBLE_EQ(town->RequirePreviousParamAmount(), 7);
    EXPECT_FALSE(town->IsListed()) << "the digit 1 does not list";
    EXPECT_EQ(town->Preview(), "town_preview") << "kept across loads";
    // Hill now comes first in the rows, so the initial location has moved from Town, where the
    // authored table put it.
    EXPECT_EQ(table->InitialLocationId(), Location("Hill"));

    table->Read({Sections, Columns});
    EXPECT_TRUE(table->All().empty()) << "the two header rows alone empty the list";
    // The previous read had made this Hill, so Town can only come from the fallback and not from a
    // value left over.
    EXPECT_EQ(table->InitialLocationId(), Location("Town")) << "without records, the enumeration's first";
}

TEST_F(LocationsInfoTest, AHeaderOfNoParamOrTooShortKeepsTheRecordsAndAShortRowIsLoggedAndLeftOut) {
    RemoteData::Row noParam = Columns;
    // Replaces the heading that names the required param, leaving the width of the row as it was.
    noParam[7] = "NoSuchParam";
    table->Read({Sections, noParam, {"Hill", "1", "1", "1", "1", "1", "1", "1", "", "true"}});
    EXPECT_EQ(table->RequirePreviousParamId(), nullptr);
    // The single Hill row would have given one record, so two means that the authored records are
    // still there.
    EXPECT_EQ(table->All().size(), 2u) << "the rest of the table is ignored";

    table->Read({Sections, {"Id", "Initial"}});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "LocationsInfo: locations table, cell C2~(1,2): the column row has 2 cells"));
    EXPECT_EQ(table->All().size(), 2u);

    table->Read({Sections,
                 Columns,
                 {"Town", "5", "1", "1", "1", "1", "1", "0", "", "true"},
                 {"Hill", "9", "1", "1", "1", "1", "1", "8", ""},
                 {"Hill"},
                 {"Hill", "7", "1", "1", "1", "1", "1", "8", "", "true"}});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "locations table, cell J4~(3,9): the row of Hill has 9 cells, fewer than 10"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cell B5~(4,1)"));
    ASSERT_EQ(table->All().size(), 2u);
    // The incomplete Hill row with 9 comes first, and lookups find the first record of an id, so 7
    // shows that it left no record behind.
    EXPECT_DOUBLE_EQ(Record("Hill")->MoneySoftInitial(), 7)
        << "the complete row after the short ones is read";
    // The first read of this test had left the param null; a header with a known param sets it
    // again.
    EXPECT_EQ(table->RequirePreviousParamId(), Param("Reputation"));
}

// The table refreshed from one the local services publish.
class LocationsInfoFetchTest : public LocationsInfoTest {
protected:
    LocationsInfoFetchTest() {
        // The table comes from the base class, but the client is a member of this one. A
        // constructor body runs after the members are built, so the address is that of a finished
        // object.
        table->SetHttpClient(&http);
        table->dataUrl = services.Url("/tables/example.tsv");
    }

    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    std::vector<bool> ready;
    // Declared after the vector its callback fills, so the vector exists before the first call and
    // is destroyed after the subscription.
    engine::Subscription updates =
        table->OnDataUpdate.Subscribe([this](const bool& flag) { ready.push_back(flag); });
};

TEST_F(LocationsInfoFetchTest, AFetchedTableWithAShortRowIsReadyWithTheRowsThatAreWhole) {
    ASSERT_TRUE(services.IsRunning());
    // The reply must be in place before the fetch starts. Its first row has just two cells and is
    // still accepted: the width that counts is that of the column row.
    services.SwitchReply("/tables/example.tsv",
                         {{"body",
                           "Location\tMoney\n"
                           "Id\tInitial\tIncome\tPeriod\tMin\tMax\tPrices\tComfort\tNote\tListed\n"
                           "Town\t40\t2\t10\t1\t1\t1\t0\t\ttrue\n"
                           "Hill\t900\t2\n"}});
    table->FetchData();
    // The answer arrives while frames run, so the test drives them until the subscription has been
    // told.
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return !ready.empty(); }));
    // Exactly one call, with true: a row left out does not make the fetch a failure.
    EXPECT_EQ(ready, std::vector<bool>{true});
    EXPECT_TRUE(table->IsReady());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "locations table, cell D4~(3,3): the row of Hill has 3"));
    // The fetched rows replace the authored ones as a whole, so Hill, whose row is short, is gone
    // instead of keeping its old record.
    ASSERT_EQ(table->All().size(), 1u);
    EXPECT_DOUBLE_EQ(Record("Town")->MoneySoftInitial(), 40);
    // The fetched text has no preview column; the value comes from the authored asset and is kept
    // across the fetch.
    EXPECT_EQ(Record("Town")->Preview(), "town_preview");
    EXPECT_EQ(table->RequirePreviousParamId(), Param("Comfort"));
}

}  // namespace
}  // namespace bw
