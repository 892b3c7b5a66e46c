/*
 * Feeds small tables to the module table reader and checks the records that come out, their order
 * by instance and the errors or warnings on the way. Most tests start from the records of the
 * fixture's content and replace them through `Read`, then look them up again by location, module
 * and index. Tables are built as grids with two header rows, the sections above the column names,
 * so the first data row has index 2. Error positions count rows and columns from zero, while log
 * messages name cells as a spreadsheet does.
 */
#include "data/modules/ModulesInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/modules/ModuleByContextResolver.h"
#include "data/modules/ModuleByNameResolver.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleTableReader.h"
#include "data/modules/ModulesFixture.h"

namespace bw {
namespace {

using Numbers = std::optional<std::vector<int32_t>>;

// Stray text as a single item is dropped, but a range with a bad bound spoils the whole list. A
// list left without numbers gives no value rather than an empty vector, so a caller can tell it
// from a usable one.
TEST(ModuleIndexListTest, ParsesItemsRangesWithoutUpperBoundAndRefusesMalformedOnes) {
    struct Case {
        const char* name;
        const char* list;
        Numbers numbers;
    };
    const std::vector<Case> cases = {
        {"item and range", "1;3-5", std::vector<int32_t>{1, 3, 4}},
        {"range leaves out its upper bound", "2-5", std::vector<int32_t>{2, 3, 4}},
        {"empty items are dropped", ";;4;", std::vector<int32_t>{4}},
        {"an item that is no number is ignored", "x;2", std::vector<int32_t>{2}},
        {"an empty range yields no number", "3-3", std::nullopt},
        {"a lower bound that is no integer", "a-3", std::nullopt},
        {"an upper bound that is no integer", "1-b", std::nullopt},
        {"a fractional bound", "1.5-3", std::nullopt},
        {"no number at all", "x", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ModuleTableReader::ParseIndexList(c.list), c.numbers) << c.name;
}

// Each test gets its own loaded records, and `Read` changes them in place, so a record fetched
// before a `Read` may differ from the one the same lookup gives afterwards.
class ModulesInfoTest : public test::ModulesFixture {
protected:
    using Grid = RemoteData::Table;

    // The fixture's header rows (sections, then columns) followed by `rows`.
    static Grid WithHeader(std::vector<std::vector<std::string>> rows) {
        // The suffix in "MoneySoft_COST" is upper case here and lower case in other tables; both
        // mark a price, whose sign is turned on reading.
        Grid grid = {{"", "", "before", "grading", "", "after", ""},
                     {"Location", "Module", "Beds", "MoneySoft_COST", "UpgradeDuration", "Comfort", "Vip"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        return grid;
    }
    std::shared_ptr<ModuleInfo> Record(const char* module, int32_t index) {
        std::shared_ptr<ModuleInfo> info;
        // The lookup also answers for an index outside the list, with the nearest record, so
        // success here does not prove that the instance has a row of its own. Callers dereference
        // the result, so the town must have the module.
        EXPECT_TRUE(modules->TryGet(Location("Town"), Module(module), index, info)) << module << index;
        return info;
    }
    static double Comfort(const ModuleInfo& info) {
        ParamEffect effect;
        // Only the first grade is looked at. -1 stands for a missing effect, so tables used with
        // this helper keep their Comfort values from being -1.
        return info.GetGrade(0).TryGetAfter(Param("Comfort"), effect) ? effect.Value() : -1;
    }

    std::shared_ptr<ParamsInfo> params = Params();
    std::shared_ptr<ModulesInfo> modules = Modules();
};

TEST_F(ModulesInfoTest, TheAuthoredTableGivesGradesPricesVipAndInstances) {
    const auto room = Record("Room", 0);
    // The count is asserted first because the lookups below ask for grade 1.
    ASSERT_EQ(room->Grades().size(), 2u);
    ParamEffect price;
    ASSERT_TRUE(room->GetGrade(1).TryGetGrading(Param("MoneySoft"), price));
    EXPECT_DOUBLE_EQ(price.Value(), -120);  // "_cost" negates
    EXPECT_FALSE(price.IsMultiplier());
    ParamEffect duration;
    ASSERT_TRUE(room->GetGrade(0).TryGetBefore(Param("UpgradeDuration"), duration));
    EXPECT_DOUBLE_EQ(duration.Value(), 30);
    EXPECT_TRUE(room->IsVip());

    // Two rows of Bed without instance lists: two instances, the first with two grades.
    EXPECT_EQ(Record("Bed", 0)->Grades().size(), 2u);
    EXPECT_EQ(Record("Bed", 1)->Index(), 1);
    EXPECT_DOUBLE_EQ(Comfort(*Record("Bed", 1)), 9);
    // An instance past the table uses the last record.
    EXPECT_EQ(Record("Bed", 7), Record("Bed", 1));
    // A negative index falls back to the first record, the counterpart of the last record for one
    // that is too high.
    EXPECT_EQ(Record("Bed", -2), Record("Bed", 0));
}

TEST_F(ModulesInfoTest, AnInstanceListPlacesTheRecordAndLaterRowsFillTheGaps) {
    // Instance numbers in the list count from one and positions from zero: "1;3-5" names the
    // instances 1, 3 and 4, which are the positions 0, 2 and 3.
    modules->Read(WithHeader({
        {"Town", "Bed:1;3-5", "", "", "", "1", ""},
        {"Town", "Bed:2", "", "", "", "2", ""},
        {"Town", "Lamp", "", "", "", "7", "1"},
        {"Town", "Bed", "", "", "", "3", "0"},
    }));
    std::vector<double> comfort;
    const ModulesInfo::KindLists* lists = nullptr;
    // Takes the whole list instead of asking for one index after another: a single lookup past the
    // end would answer with the last record and hide a list that is too short.
    ASSERT_TRUE(modules->TryGet(Location("Town"), lists));
    for (const auto& record : lists->at(Module("Bed"))) comfort.push_back(Comfort(*record));
    // Positions 0, 2 and 3 from the first row, position 1 from the second; the third Bed row starts anew
    // after the Lamp, appended as the fifth instance.
    EXPECT_EQ(comfort, (std::vector<double>{1, 2, 1, 1, 3}));
    EXPECT_TRUE(Record("Lamp", 0)->IsVip());
    // This is the record of the last row, whose Vip cell is "0": a filled cell alone does not make
    // a module VIP.
    EXPECT_FALSE(Record("Bed", 4)->IsVip());
}

TEST_F(ModulesInfoTest, AnUncoveredInstanceTakesItsNeighboursRecord) {
    // Only instance 2 is listed, so position 0 has no row. It shares the very record of position
    // 1, which the pointer comparison shows, and the warning counts the gap from one.
    modules->Read(WithHeader({{"Town", "Bed:2", "", "", "", "4", ""}}));
    EXPECT_EQ(Record("Bed", 0), Record("Bed", 1));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Module Bed instance 1 has no row"));
}

TEST_F(ModulesInfoTest, UnknownLocationsAndModulesAndCellsThatDoNotParseAreSkipped) {
    // The first two rows are dropped for their names. The third starts the Bed record, and the two
    // rows with blank names continue it as its second and third grades. The Lamp row then begins
    // another record.
    modules->Read(WithHeader({
        {"Nowhere", "Bed", "", "", "", "1", ""},
        {"Town", "Sofa", "", "", "", "1", ""},
        {"Town", "Bed", "x", "", "", "2", "yes"},
        {"", "", "", "", "", "", ""},
        {"", "", "3", "", "", "4", ""},
        {"Town", "Lamp", "", "15%", "", "", ""},
    }));
    const auto bed = Record("Bed", 0);
    // The "x" under Beds is left out alone; the row still counts as a grade.
    EXPECT_TRUE(bed->GetGrade(0).BeforeEffects().empty());
    ASSERT_EQ(bed->Grades().size(), 3u) << "a blank row of full width is a grade without effects";
    EXPECT_TRUE(bed->GetGrade(1).BeforeEffects().empty());
    EXPECT_TRUE(bed->GetGrade(1).AfterEffects().empty());
    EXPECT_EQ(bed->GetGrade(2).BeforeEffects().size(), 1u) << "the grade after the blank row is kept";
    EXPECT_EQ(bed->GetGrade(2).AfterEffects().size(), 1u);
    // The Vip cell holds "yes", which does not count as set.
    EXPECT_FALSE(bed->IsVip());
    ParamEffect price;
    ASSERT_TRUE(Record("Lamp", 0)->GetGrade(0).TryGetGrading(Param("MoneySoft"), price));
    EXPECT_TRUE(price.IsMultiplier());
    // The percent sign makes 15% a multiplier of 0.15, and the price column turns its sign.
    EXPECT_DOUBLE_EQ(price.Value(), -0.15);
}

// In every case a good Lamp row stands at index 2 and the bad row follows at index 3. For a bad
// instance list the column is that of the module cell; for a short row it is the first cell that
// is missing, so a row of three cells reports column 3.
TEST_F(ModulesInfoTest, AMalformedTableIsRefusedWholeWithItsCellAndTheRecordsStay) {
    struct Case {
        const char* name;
        std::vector<std::string> badRow;
        int row;
        int column;
    };
    const std::vector<Case> cases = {
        {"range with bounds that are not integers", {"Town", "Bed:3-x", "", "", "", "1", ""}, 3, 1},
        {"instance list without a number", {"Town", "Bed:x", "", "", "", "1", ""}, 3, 1},
        {"instance above the limit", {"Town", "Bed:1-5000", "", "", "", "1", ""}, 3, 1},
        {"row shorter than the section row", {"Town", "Bed", "1"}, 3, 3},
        {"blank grade row shorter than the section row", {"", "", ""}, 3, 3},
    };
    // Kept to compare by pointer later: the same record has to be there, not an equal one built
    // anew.
    const auto roomBefore = Record("Room", 0);
    for (const Case& c : cases) {
        try {
            modules->Read(WithHeader({{"Town", "Lamp", "", "", "", "1", ""}, c.badRow}));
            ADD_FAILURE() << c.name << ": read";
        } catch (const ModuleTableError& error) {
            EXPECT_EQ(error.Row(), c.row) << c.name;
            EXPECT_EQ(error.Column(), c.column) << c.name;
        }
        EXPECT_EQ(Record("Room", 0), roomBefore) << c.name;
        std::shared_ptr<ModuleInfo> lamp;
        // The Lamp row comes before the bad one and is valid in itself, so finding no Lamp shows
        // that rows already gone through are not published when a later one fails. This relies on
        // the fixture's own table having no Lamp in the town.
        EXPECT_FALSE(modules->TryGet(Location("Town"), Module("Lamp"), 0, lamp)) << c.name;
    }
}

// A table without its header rows is refused, not read with its first records as headers; a cell that
// parses as no finite number ("NaN", "Infinity") is left out with a warning naming its cell.
TEST_F(ModulesInfoTest, AHeadlessTableIsRefusedAndACellThatIsNoFiniteNumberIsLeftOut) {
    const auto roomBefore = Record("Room", 0);
    const Grid headless = {{"Town", "Lamp", "", "", "", "1", ""}, {"Town", "Bed", "", "", "", "2", ""}};
    EXPECT_THROW(modules->Read(headless), ModuleTableError);
    // Without the section row the column names move up to row 0, and the Bed record lands at row
    // 1, where the column names belong. The error therefore points at row 1.
    const Grid withoutSections = {
        {"Location", "Module", "Beds", "MoneySoft_COST", "UpgradeDuration", "Comfort", "Vip"},
        {"Town", "Bed", "", "", "", "2", ""}};
    try {
        modules->Read(withoutSections);
        ADD_FAILURE() << "read";
    } catch (const ModuleTableError& error) {
        EXPECT_EQ(error.Row(), 1);
        EXPECT_NE(std::string(error.what()).find("the section row and the column row are missing"),
                  std::string::npos);
    }
    EXPECT_EQ(Record("Room", 0), roomBefore);

    for (const char* cell : {"NaN", "Infinity", "-Infinity"}) {
        SCOPED_TRACE(cell);
        // Each pass needs a log of its own, or the warning of the first cell would satisfy the
        // checks for the other two.
        log->Clear();
        modules->Read(WithHeader({{"Town", "Lamp", "", "", "", cell, ""}}));
        EXPECT_EQ(Comfort(*Record("Lamp", 0)), -1) << "no Comfort effect";
        // Comfort is the sixth column, hence F, and the first data row is the third of the grid,
        // hence 3.
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "module table, cell F3"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the Comfort of Lamp is no finite number"));
    }
}

// The "Capacity" column is taken by the rule for "apacit", which tries its resolutions in order.
// The first two Room rows fit the one with 2 and give BedsCapacity 1 and 2. The third Room row and
// the Bed row fall through to the one without location and module and become Comfort. The
// conversion by 10 goes by the resolved param, not by the column: 3 and 4 become 30 and 40, while
// BedsCapacity stays as written.
TEST_F(ModulesInfoTest, ContextRulesPickTheParamOfTheFirstResolutionThatFitsTheRow) {
    std::vector<std::unique_ptr<IModuleParamResolver>> resolvers;
    resolvers.push_back(std::make_unique<ModuleByContextResolver>(
        "apacit", std::vector<ModuleByContextResolver::Resolution>{
                      {Location("Town"), Module("Room"), 2, Param("BedsCapacity")},
                      {nullptr, nullptr, 0, Param("Comfort")},
                  }));
    resolvers.push_back(std::make_unique<ModuleByNameResolver>());
    const std::vector<ModuleTableReader::Conversion> conversions = {{Param("Comfort"), 10}};
    const auto records = ModuleTableReader(resolvers, conversions)
                             .Read({{"", "", "after", ""},
                                    {"Location", "Module", "Capacity", "Comfort"},
                                    {"Town", "Room", "1", ""},
                                    {"Town", "Room", "2", ""},
                                    {"Town", "Room", "3", ""},
                                    {"Town", "Bed", "4", "5"}});
    // Every row that names its module is a record of its own, even when the module repeats.
    ASSERT_EQ(records.size(), 4u);
    std::vector<std::pair<std::string, double>> effects;
    for (const auto& record : records) {
        for (const ParamEffect& effect : record->GetGrade(0).AfterEffects())
            effects.emplace_back(effect.ParamId()->Name(), effect.Value());
    }
    using Effects = std::vector<std::pair<std::string, double>>;
    // The last entry, 50, is the 5 of the Comfort column. Its section cell is blank, so it
    // continues the "after" section to its left.
    EXPECT_EQ(
        effects,
        (Effects{
            {"BedsCapacity", 1}, {"BedsCapacity", 2}, {"Comfort", 30}, {"Comfort", 40}, {"Comfort", 50}}));
}

TEST_F(ModulesInfoTest, ALocationWithoutRootRowGetsAPlaceholderRoot) {
    const auto root = modules->GetRoot(Location("Hill"));
    // The placeholder has one grade, so code that asks for the first grade works without a special
    // case.
    ASSERT_EQ(root->Grades().size(), 1u);
    EXPECT_TRUE(root->GetGrade(0).BeforeEffects().empty());
    EXPECT_EQ(root->Module(), ModuleIds::Root());
    // A location with a Root row gets that very record, not a placeholder.
    EXPECT_EQ(modules->GetRoot(Location("Town")), Record("Root", 0));
}

// Index 0 is never printed, so "Bed_0" and "Bed_x" both come back as "Bed": text may change on a
// round trip, while the descriptor stays equal.
TEST_F(ModulesInfoTest, DescriptorTexts) {
    struct Case {
        const char* text;
        const char* module;
        int32_t index;
        const char* printed;
    };
    const std::vector<Case> cases = {
        {"Bed", "Bed", 0, "Bed"},
        {"Bed_2", "Bed", 2, "Bed_2"},
        {"Bed_x", "Bed", 0, "Bed"},
        {"Bed_0", "Bed", 0, "Bed"},
    };
    for (const Case& c : cases) {
        const ModuleDescriptor descriptor(c.text);
        EXPECT_EQ(descriptor, ModuleDescriptor(Module(c.module), c.index)) << c.text;
        EXPECT_EQ(descriptor.ToString(), c.printed) << c.text;
    }
    EXPECT_EQ(ModuleDescriptor(Module("Bed"), 3).ToString(), "Bed_3");
    // An unknown module name is no error at this point; it shows as a null id, which the caller
    // has to check.
    EXPECT_EQ(ModuleDescriptor("Sofa_1").Id(), nullptr);
    EXPECT_EQ(ModuleDescriptor().ToString(), "");
}

}  // namespace
}  // namespace bw
