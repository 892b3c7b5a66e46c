/*
 * Checks how a table of text cells becomes research records, how these are looked up, and how a
 * save slot counts levels. The first two tests build a table with TableOf, pass it to Read and
 * fetch the records through As, which also checks their type. The lookup test loads an authored
 * asset instead, and the slot test needs no table. Ids are compared as pointers, so one name has
 * to give the same object each time.
 */
#include "data/research/ResearchesInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataTypes.h"
#include "data/economy/Bonuses.h"
#include "data/modules/ModulesFixture.h"
#include "data/research/ResearchesSlot.h"

namespace bw {
namespace {

using Grid = RemoteData::Table;

class ResearchesInfoTest : public test::ModulesFixture {
protected:
    ResearchesInfoTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    static const ResearchId* Research(const char* name) {
        const ResearchId* id = nullptr;
        EXPECT_TRUE(ResearchIds::TryGet(name, id)) << name;
        return id;
    }
    static const ResearchGroup* Group(const char* name) {
        const ResearchGroup* group = nullptr;
        EXPECT_TRUE(ResearchGroups::TryGet(name, group)) << name;
        return group;
    }
    // The two title rows of the table's layout, then the records.
    static Grid TableOf(std::vector<std::vector<std::string>> rows) {
        // A section in the upper row runs on over the blank cells to its right: "before" covers
        // columns 9 and 10, "grading" 11 and "after" 12. The lower row names the columns, so a
        // record row needs its 13 cells in this order.
        Grid grid{{"", "", "", "", "", "", "", "", "", "before", "", "grading", "after"},
                  {"Id", "Group", "Location", "", "Duration", "", "", "Module", "Needs", "UpgradeDuration",
                   "Comfort", "MoneySoft", ""}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        return grid;
    }
    template <class T>
    static std::shared_ptr<T> As(const ResearchesInfo& info, const char* name) {
        ResearchesInfo::Record record;
        EXPECT_TRUE(info.TryGet(Research(name), record)) << name;
        // The cast gives null both for a null record and for one of another type, so a single
        // check by the caller covers both.
        return std::dynamic_pointer_cast<T>(record);
    }
    static double DurationOf(const IResearchInfo& info, int level) {
        return info.GetDuration(level).TotalSeconds();
    }
};

// A row whose id is blank, even a single space, adds a level to the record above, so three rows
// make the three grades of Focus. A talent's times come from UpgradeDuration (600, 1200 and 2400
// seconds) and not from Duration, which holds "0" and even "x" here.
TEST_F(ResearchesInfoTest, ATalentTakesItsLevelRowsAndTheNextIdStartsTheNextRecord) {
    ResearchesInfo info;
    info.Read(TableOf({
        {"Focus", "Talents", "", "", "0", "", "", "Bed", "Calm;;Nobody", "600", "5%", "-100", "Fame"},
        {"", "", "", "", "x", "", "", "", "", "1200", "", "-200", ""},
        {" ", "", "", "", "", "", "", "", "", "2400", "", "-400", "ResearchIncome;;Tips;Unknown"},
        {"Lab", "Areas", "Town", "", "600", "", "", "VisitRoom_1", "", "", "", "", ""},
    }));
    auto focus = As<TalentResearchInfo>(info, "Focus");
    ASSERT_TRUE(focus);
    ASSERT_EQ(focus->Grades().size(), 3u);
    EXPECT_EQ(focus->Group(), Group("Talents"));
    EXPECT_EQ(focus->UnlockModuleId(), Module("Bed"));
    EXPECT_EQ(focus->UnlockModuleDescription(), ModuleDescriptor(Module("Bed"), 0));
    // "Calm;;Nobody" is split at the semicolons: the empty part is dropped, and the unknown name
    // is logged and left out.
    EXPECT_EQ(focus->Dependents(), std::vector<const ResearchId*>{Research("Calm")});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Nof found Research id Nobody"));
    const TalentGrade& first = focus->GetGrade(0);
    ASSERT_EQ(first.beforeEffects.size(), 2u) << "the section runs over the blank titles after it";
    // Index 1 is the Comfort column, whose "5%" is read as a multiplier of 0.05.
    EXPECT_TRUE(first.beforeEffects[1].IsMultiplier());
    EXPECT_DOUBLE_EQ(first.beforeEffects[1].Value(), 0.05);
    ASSERT_EQ(first.gradingEffects.size(), 1u);
    EXPECT_DOUBLE_EQ(first.gradingEffects[0].Value(), -100);
    ASSERT_EQ(first.afterEffects.size(), 1u);
    EXPECT_EQ(first.afterEffects[0]->Name(), "Fame");
    EXPECT_EQ(focus->GetGrade(2).afterEffects.size(), 2u) << "parts that name no bonus are dropped";

    EXPECT_DOUBLE_EQ(DurationOf(*focus, 0), 600);
    EXPECT_DOUBLE_EQ(focus->Duration().TotalSeconds(), 600);
    EXPECT_DOUBLE_EQ(DurationOf(*focus, 2), 2400);
    // An index outside the grades gives a duration of 0, but GetGrade clamps it: 5 returns the
    // last grade and -1 the first. Getting a grade is therefore no proof that the level exists.
    EXPECT_DOUBLE_EQ(DurationOf(*focus, 5), 0) << "beyond the grades";
    EXPECT_DOUBLE_EQ(DurationOf(*focus, -1), 0);
    EXPECT_EQ(&focus->GetGrade(5), &focus->GetGrade(2));
    EXPECT_EQ(&focus->GetGrade(-1), &focus->GetGrade(0));

    auto lab = As<ModuleResearchInfo>(info, "Lab");
    ASSERT_TRUE(lab) << "a row with an id after the levels is a record of its own";
    // The suffix of "VisitRoom_1" becomes the descriptor's 1, while "Bed" without a suffix gave 0
    // above.
    EXPECT_EQ(lab->Module(), ModuleDescriptor(Module("VisitRoom"), 1));
    EXPECT_DOUBLE_EQ(DurationOf(*lab, 7), 600) << "an area takes the same time at every level";
    EXPECT_EQ(info.All().size(), 2u);
}

// The first six of the eight rows make no record, four of them with an error checked below. Lab
// and Calm appear in bad rows first and are still read from their later good ones, so a failed row
// does not use up its id.
TEST_F(ResearchesInfoTest, BadRowsAreLoggedAndSkippedAndTheRestIsRead) {
    ResearchesInfo info;
    info.Read(TableOf({
        {"Lab", "Areas", "Nowhere", "", "600", "", "", "Bathroom", "", "", "", "", ""},
        {"Annex", "Areas", "Town", "", "300", "", "", "Nothing", "", "", "", "", ""},
        {"Focus", "Talents", "", "", "soon", "", "", "Bed", "", "600", "", "", ""},
        {"Calm", "Cliques", "", "", "0", "", "", "Bed", "", "600", "", "", ""},
        {"Nobody", "Areas", "Town", "", "60", "", "", "Bathroom", "", "", "", "", ""},
        {"Calm", "Other", "", "", "0", "", "", "", "", "", "", "", ""},
        {"Calm", "Talents", "", "", "0", "", "", "Nothing", "", "", "", "", ""},
        {"Lab", "Areas", "Town", "", "600", "", "", "Bathroom", "", "", "", "", ""},
    }));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Area research without location id"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Area research without unlocked module id id"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Wrong duration: 'soon'")) << "even for a talent";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Wrong group: 'Cliques'"));
    ASSERT_EQ(info.All().size(), 2u) << "an unknown id is skipped silently, another group makes nothing";
    auto calm = As<TalentResearchInfo>(info, "Calm");
    ASSERT_TRUE(calm) << "a talent without a module still exists";
    EXPECT_EQ(calm->UnlockModuleId(), nullptr);
    EXPECT_TRUE(As<ModuleResearchInfo>(info, "Lab"));
}

TEST_F(ResearchesInfoTest, LookupsByLocationAndGroupAndTheAuthoredLooks) {
    auto info = assets.Load<ResearchesInfo>("Game/Data/Researches/ResearchesInfo");
    ASSERT_TRUE(info);
    std::vector<std::shared_ptr<ModuleResearchInfo>> town;
    ASSERT_TRUE(info->TryGet(Location("Town"), town));
    ASSERT_EQ(town.size(), 2u);
    EXPECT_EQ(town[0]->Id(), Research("Lab"));
    EXPECT_FALSE(info->TryGet(Location("Hill"), town));
    EXPECT_TRUE(town.empty());

    ResearchesInfo::Records list;
    // Hill has no area of its own, so the list holds just the talent Focus. Town gets its two
    // areas plus that talent, which makes three; the call replaces the old contents, or there
    // would be four.
    ASSERT_TRUE(info->TryGetResearches(Location("Hill"), list)) << "the talents belong to every location";
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Id(), Research("Focus"));
    ASSERT_TRUE(info->TryGetResearches(Location("Town"), list));
    EXPECT_EQ(list.size(), 3u);
    // A known group without records is a success with an empty list, unlike the area lookup for
    // Hill above, which returns false.
    EXPECT_TRUE(info->TryGetGroup(Group("Other"), list));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(info->TryGetGroup(Group("Areas"), list));
    EXPECT_EQ(list.size(), 2u);

    EXPECT_EQ(town[0]->Preview(), "lab");
    EXPECT_EQ(town[0]->TeaserModules(), std::vector<const ModuleId*>{Module("Bathroom")});
    EXPECT_EQ(town[1]->Preview(), "") << "no look and no fallback";
    EXPECT_EQ(As<TalentResearchInfo>(*info, "Focus")->Icon(), "focus");
    EXPECT_EQ(town[0]->LocalizationId(), "town_research_lab") << "all lower case";
}

TEST_F(ResearchesInfoTest, TheSlotCountsLevelsAndTakesOverEarlierFormats) {
    ResearchesSlot slot;
    slot.researches = {"Lab"};
    // A name in researches counts only once its level has been asked for: that query turns "Lab"
    // into an entry of level 1. The same IsSaveResearch call therefore fails before the query and
    // succeeds after it.
    EXPECT_FALSE(slot.IsSaveResearch(Research("Lab"))) << "before the first level query";
    int32_t level = 0;
    EXPECT_TRUE(slot.TryGetResearchLevel(Research("Lab"), level));
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(slot.IsSaveResearch(Research("Lab"))) << "the entry is kept";

    slot.SaveResearch(Research("Focus"));
    slot.SaveResearch(Research("Focus"));
    EXPECT_TRUE(slot.TryGetResearchLevel(Research("Focus"), level));
    EXPECT_EQ(level, 2);
    // A failed query also resets level, which still held the 2 of Focus.
    EXPECT_FALSE(slot.TryGetResearchLevel(Research("Calm"), level));
    EXPECT_EQ(level, 0);

    LocationSlot location;
    // Focus is already held at 2, so the location's 5 is ignored; Annex is new and comes over with
    // its 1.
    location.completeResearches = {{"Focus", 5}, {"Annex", 1}};
    slot.Migrate(location);
    EXPECT_EQ(slot.Researches(), (std::map<std::string, int32_t>{{"Annex", 1}, {"Focus", 2}, {"Lab", 1}}))
        << "only missing names are taken";
    slot.ClearAllResearch();
    EXPECT_TRUE(slot.researches.empty());
}

}  // namespace
}  // namespace bw
