/*
 * Reads quest tables row by row and checks the quests that come out. A row passes through
 * location, entity, goal and reward in turn; a failure at one of these drops the row with a
 * warning, whereas an unknown dependency only leaves that part empty. Further tests take the
 * pieces alone: splitting of argument texts, the folding and formatting of goals, and the choice
 * of a quest's text key among candidates.
 */
#include "data/quests/QuestsInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rewards/MoneyRewardInfo.h"
#include "core/trade/MoneyHard.h"
#include "data/DataTypes.h"
#include "data/modules/ModulesFixture.h"
#include "data/params/MoneyParam.h"
#include "data/quests/FirebaseQuestDependsInfo.h"
#include "data/quests/QuestEntityInfos.h"
#include "data/quests/QuestGoalInfos.h"
#include "data/quests/QuestInfoFactory.h"
#include "support/LocalizationFixture.h"

namespace bw {
namespace {

using Row = std::vector<std::string>;

class QuestsInfoTest : public test::ModulesFixture {
protected:
    // The ids and records these tests look up are typed assets, so their types are put in the
    // shared registry before a test body starts.
    QuestsInfoTest() { DataTypes::Register(engine::TypeRegistry::Shared()); }

    // Puts the header in front of the given rows. "Args" names both the fourth and the eighth
    // column: the first belongs to the entity, the second to the reward.
    static RemoteData::Table TableOf(std::vector<Row> rows) {
        RemoteData::Table grid{
            {"Location", "Relative", "Entity", "Args", "Goal", "Value", "Reward", "Args", "Depends"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        return grid;
    }
    // The one quest a row gives; none when the row is left out.
    std::shared_ptr<QuestInfo> QuestOf(Row row) {
        // The info is local and goes away on return; the quest lives on through the shared pointer
        // handed back.
        QuestsInfo info;
        info.Read(TableOf({std::move(row)}));
        return info.Quests().empty() ? nullptr : info.Quests().front();
    }
};

TEST_F(QuestsInfoTest, ArgumentTextsGiveNamedAndPositionalKeys) {
    struct Case {
        std::string text;
        QuestArgs args;
    };
    // Parts without "=" are numbered among themselves. In "a=1;b;a=3=4;" b gets key 0 although it
    // stands second, the later a replaces the first and keeps "3=4" because only the first "="
    // splits, and the empty part after the last ";" becomes key 1. An empty text still gives one
    // empty argument.
    const std::vector<Case> cases = {
        {"", {{"0", ""}}},
        {"Room;Bed", {{"0", "Room"}, {"1", "Bed"}}},
        {"Level;CountGreaterOrEqual=2", {{"0", "Level"}, {"CountGreaterOrEqual", "2"}}},
        {"a=1;b;a=3=4;", {{"a", "3=4"}, {"0", "b"}, {"1", ""}}},
        {";;", {{"0", ""}, {"1", ""}, {"2", ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(QuestInfoFactory::ParseArgsPooled(c.text), c.args) << c.text;
}

TEST_F(QuestsInfoTest, EveryKindOfTheTableIsBuiltFromItsRow) {
    QuestsInfo info;
    info.Read(TableOf({
        {"Town", "true", "Module", "Room;Misspelt;Bed", "Level;Max", "3", "Soft", "2.5%", ""},
        {"Town", "False", "module", "Room", "Level;CountGreaterOrEqual=2", "4", "Hard", "7",
         "FirebaseKey;quests_b;2"},
        {"Town", "yes", "ResearchArea", "Lab;Annex", "Level", "1", "Soft", "100", "Unknown;key;1"},
        {"Hill", "TRUE", "ResearchTalents", "Focus", "ResearchLevel;CountGreaterOrEqual=3", "9", "Hard", "1",
         ""},
        {"Hill", "False", "Units", "Nobody", "PatientsExits;sum", "20", "Soft", "5", ""},
        {"Hill", "False", "ResearchTalents", "Focus", "ResearchLevel;Max", "2", "Soft", "5", ""},
    }));
    // Held as a list of its own, so quests[2] still means the third row after RemoveQuests has
    // changed the info.
    const QuestsInfo::List quests = info.Quests();
    ASSERT_EQ(quests.size(), 6u);

    const auto* module = dynamic_cast<const ModuleEntityInfo*>(quests[0]->EntityInfo().get());
    ASSERT_TRUE(module);
    EXPECT_TRUE(module->IsRelative());
    // Misspelt names no module and is dropped, while the two known names around it keep the entity
    // alive. The failing rows of the next test show what happens when no name is known.
    EXPECT_EQ(module->ModuleIds(), (std::vector<const ModuleId*>{Module("Room"), Module("Bed")}));
    EXPECT_TRUE(module->Match(Module("Bed")));
    const auto* max = dynamic_cast<const ParamGoalInfo*>(quests[0]->GoalInfo().get());
    ASSERT_TRUE(max);
    EXPECT_EQ(max->ParamId(), Param("Level"));
    // "Level;Max" gives the param at position 0 and the aggregator at position 1. No number comes
    // with it, so the aggregator number stays 0 and the target 3 comes from the value cell.
    EXPECT_EQ(max->Type(), AggregatorType::Max);
    EXPECT_DOUBLE_EQ(max->AggregatorNumber(), 0);
    EXPECT_DOUBLE_EQ(max->Value(), 3);
    const auto* soft = dynamic_cast<const MoneyRewardInfo*>(quests[0]->RewardInfo().get());
    ASSERT_TRUE(soft && dynamic_cast<const MoneyParam*>(soft->Money()));
    EXPECT_DOUBLE_EQ(soft->Money()->Amount(), 0.025) << "a trailing % divides by 100";
    EXPECT_EQ(quests[0]->FirebaseDependsInfo(), nullptr) << "an empty cell gives no dependency";

    EXPECT_TRUE(dynamic_cast<const ModuleEntityInfo*>(quests[1]->EntityInfo().get())) << "kinds ignore case";
    EXPECT_FALSE(quests[1]->EntityInfo()->IsRelative());
    const auto* count = dynamic_cast<const ParamGoalInfo*>(quests[1]->GoalInfo().get());
    ASSERT_TRUE(count);
    // Here the named argument carries both parts: its name is the aggregator and its 2 the
    // threshold. The value cell's 4 remains the target.
    EXPECT_EQ(count->Type(), AggregatorType::CountGreaterOrEqual);
    EXPECT_DOUBLE_EQ(count->AggregatorNumber(), 2);
    const auto* hard = dynamic_cast<const MoneyRewardInfo*>(quests[1]->RewardInfo().get());
    ASSERT_TRUE(hard && dynamic_cast<const MoneyHard*>(hard->Money()));
    EXPECT_DOUBLE_EQ(hard->Money()->Amount(), 7);
    // The cell "FirebaseKey;quests_b;2" splits into the kind, the remote key and the value
    // expected for it.
    const auto* depends =
        dynamic_cast<const FirebaseQuestDependsInfo*>(quests[1]->FirebaseDependsInfo().get());
    ASSERT_TRUE(depends);
    EXPECT_EQ(depends->RemoteKey(), "quests_b");
    EXPECT_EQ(depends->Value(), 2);

    const auto* area = dynamic_cast<const ResearchAreaEntityInfo*>(quests[2]->EntityInfo().get());
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->IsRelative()) << "anything but a boolean is false";
    EXPECT_EQ(area->ResearchIds().size(), 2u);
    EXPECT_EQ(quests[2]->FirebaseDependsInfo(), nullptr) << "an unknown dependency kind gives none";

    const auto* talent = dynamic_cast<const ResearchTalentEntityInfo*>(quests[3]->EntityInfo().get());
    ASSERT_TRUE(talent && talent->IsRelative());
    // "ResearchLevel;CountGreaterOrEqual=3" sets the target to 3, and the 9 in the value cell is
    // not used.
    const auto* level = dynamic_cast<const ResearchTalentGoalInfo*>(quests[3]->GoalInfo().get());
    ASSERT_TRUE(level);
    EXPECT_DOUBLE_EQ(level->Value(), 3) << "the counting form's number is the target";
    EXPECT_EQ(quests[3]->LocationId(), Location("Hill"));

    // Unlike a module entity, this one is not refused when none of its names is known; its group
    // list is just empty.
    const auto* units = dynamic_cast<const UnitsEntityInfo*>(quests[4]->EntityInfo().get());
    ASSERT_TRUE(units) << "a units entity without a known group is still made";
    EXPECT_TRUE(units->UnitsGroups().empty());
    EXPECT_EQ(dynamic_cast<const ParamGoalInfo*>(quests[4]->GoalInfo().get())->Type(), AggregatorType::Sum)
        << "aggregator names ignore case";

    // "ResearchLevel;Max" has no counting number, so the 2 is taken from the value cell.
    const auto* otherForm = dynamic_cast<const ResearchTalentGoalInfo*>(quests[5]->GoalInfo().get());
    ASSERT_TRUE(otherForm);
    EXPECT_DOUBLE_EQ(otherForm->Value(), 2) << "without the counting form the value cell is the target";

    QuestsInfo::List town;
    ASSERT_TRUE(info.TryGet(Location("Town"), town));
    EXPECT_EQ(town.size(), 3u);
    // Drops the middle of the three Town quests. The list is then fetched again, and the third row
    // has moved up to index 1.
    info.RemoveQuests({quests[1]});
    ASSERT_TRUE(info.TryGet(Location("Town"), town));
    EXPECT_EQ(town.size(), 2u);
    EXPECT_EQ(town[1]->EntityInfo(), quests[2]->EntityInfo());
}

TEST_F(QuestsInfoTest, RowsThatCannotBeBuiltAreLeftOutWithAWarning) {
    struct Case {
        Row row;
        std::string warning;
    };
    // The cases follow the order of building, and the warning grows with it: Town/Module+Room once
    // the entity stands, then /Height+1 for a goal, or /Soft+much for a reward. The goal
    // researchlevel is known but does not go with a module, and Hard refuses the fraction 1.5. Row
    // 1 is the first row under the header.
    const std::vector<Case> cases = {
        {{"Nowhere", "False", "Module", "Room", "Level", "1", "Soft", "1", ""}, "Unknown location Nowhere"},
        {{"Town", "False", "Module", "Misspelt", "Level", "1", "Soft", "1", ""},
         "Unknown quest entity Town/Module+Misspelt"},
        {{"Town", "False", "Tower", "Room", "Level", "1", "Soft", "1", ""},
         "Unknown quest entity Town/Tower+Room"},
        {{"Town", "False", "Module", "Room", "Height", "1", "Soft", "1", ""},
         "Unknown quest goal Town/Module+Room/Height+1"},
        {{"Town", "False", "Module", "Room", "researchlevel", "1", "Soft", "1", ""},
         "Unknown quest goal Town/Module+Room/researchlevel+1"},
        {{"Town", "False", "Module", "Room", "Level", "1", "Soft", "much", ""},
         "Unknown quest reward Town/Module+Room/Soft+much"},
        {{"Town", "False", "Module", "Room", "Level", "1", "Hard", "1.5", ""},
         "Unknown quest reward Town/Module+Room/Hard+1.5"},
        {{"Town", "False", "Module", "Room", "Level", "1", "Gold", "1", ""},
         "Unknown quest reward Town/Module+Room/Gold+1"},
        {{"Town", "False", "Module", "Room", "Level", "1"}, "Row 1 has 6 cells"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a warning left by an earlier row cannot satisfy this one.
        log->Clear();
        EXPECT_EQ(QuestOf(c.row), nullptr) << c.warning;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
    }
    QuestsInfo headerOnly;
    // With only the header there is no quest for any location, and TryGet says false instead of
    // giving an empty list with true.
    headerOnly.Read(TableOf({}));
    QuestsInfo::List none;
    EXPECT_FALSE(headerOnly.TryGet(Location("Town"), none));
    EXPECT_TRUE(headerOnly.Quests().empty());
}

TEST_F(QuestsInfoTest, GoalsFoldFormatAndNameTheirTextKeys) {
    const ParamGoalInfo sum(Param("MoneySoft"), AggregatorType::Sum, 0, 10);
    const ParamGoalInfo max(Param("Level"), AggregatorType::Max, 0, 10);
    const ParamGoalInfo count(Param("Level"), AggregatorType::CountGreaterOrEqual, 3, 10);
    // A number outside the named aggregators, to reach the fallback.
    const ParamGoalInfo other(Param("Level"), static_cast<AggregatorType>(7), 0, 10);
    // Passes the running result back in with the next value, starting from 0. For 2, 3 and 4, Sum
    // gives 9, Max gives 4, counting those of at least 3 gives 2, and the fallback counts all
    // three.
    const auto fold = [](const ParamGoalInfo& goal) {
        double result = 0;
        for (double value : {2.0, 3.0, 4.0}) result = goal.Aggregator()(result, value);
        return result;
    };
    EXPECT_DOUBLE_EQ(fold(sum), 9);
    EXPECT_DOUBLE_EQ(fold(max), 4);
    EXPECT_DOUBLE_EQ(fold(count), 2);
    EXPECT_DOUBLE_EQ(fold(other), 3) << "an unknown aggregator counts";

    // This goal was not given a param record through Init, so the number is written plainly.
    EXPECT_EQ(count.Format(3.0), "3");
    ParamGoalInfo money(Param("MoneySoft"), AggregatorType::Sum, 0, 10);
    auto params = Params();
    // Init finds the param's record; after it, formatting is left to that record, as the
    // comparison below shows.
    money.Init(*params);
    ASSERT_NE(money.ParamInfo(), nullptr);
    EXPECT_EQ(money.Format(1500), money.ParamInfo()->FormatValue(1500, false));
    // Candidates run from the most specific to the most general, with the param name in lower
    // case. The aggregator number is written even when it is 0, hence "Sum0".
    EXPECT_EQ(sum.EnumerateLocalizationSuffixes(),
              (std::vector<std::string>{"moneysoft@Sum0", "moneysoft@Sum", "moneysoft"}));
    EXPECT_EQ(count.EnumerateLocalizationSuffixes().front(), "level@CountGreaterOrEqual3");
    // A talent goal has no param of its own to name, so its suffixes start with "level". The 2.5
    // is the aggregator number and is written with its fraction.
    const ResearchTalentGoalInfo level(AggregatorType::Max, 2.5, 1);
    EXPECT_EQ(level.EnumerateLocalizationSuffixes(),
              (std::vector<std::string>{"level@Max2.5", "level@Max", "level"}));
    EXPECT_EQ(level.Format(2.0), "2");
}

TEST_F(QuestsInfoTest, TheTextKeyIsTheFirstTranslatedCandidateElseTheMostGeneral) {
    test::LocalizationFixture texts;
    // Only this one key is translated. The more specific ones built from Room, Bed or Max have no
    // text and must be passed over.
    texts.StartGeneral("key\tEnglish\nquest_module_level\tBuild {0}\n");
    auto quest = QuestOf({"Town", "False", "Module", "Room;Bed", "Level;Max", "3", "Soft", "1", ""});
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->LocalizationId(), "quest_module_level") << "after every more specific candidate";
    auto unknown = QuestOf({"Town", "False", "Units", "Guests", "Patients", "3", "Soft", "1", ""});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->LocalizationId(), "quest_units_patients") << "none is translated: the last one tried";
}

}  // namespace
}  // namespace bw
