/*
 * Checks a location's chain of quests: which quest is active, when it is complete and what is kept
 * between starts. Table turns rows into quests and Start builds a chain over the town's slot; the
 * cases then move params of the town's modules and read progress, values and events back. The slot
 * holds the archived count and the bases of relative quests, so a new chain over the same slot
 * goes on where the last one stopped. The later cases look at the entities alone, which turn
 * modules, researches and units into the number a quest is measured by.
 */
#include "logic/quests/QuestsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/economy/EconomyFixture.h"
#include "logic/research/ResearchesController.h"

namespace bw {
namespace {

using Row = std::vector<std::string>;

// The town's quests read from rows made per case; quests about its root's reputation unless told.
class QuestsControllerTest : public test::EconomyFixture {
protected:
    // A quest of the town about the Reputation its root holds, with a reward of 10 Soft. Passing
    // "True" makes the goal count from the value at the quest's activation.
    static Row Reputation(int goal, const char* relative = "False") {
        return {"Town", relative, "Units", "Guests", "Reputation", std::to_string(goal), "Soft", "10", ""};
    }
    std::shared_ptr<QuestsInfo> Table(std::vector<Row> rows) {
        RemoteData::Table grid{
            {"Location", "Relative", "Entity", "Args", "Goal", "Value", "Reward", "Args", "Depends"}};
        grid.insert(grid.end(), rows.begin(), rows.end());
        auto info = std::make_shared<QuestsInfo>();
        info->Read(grid);
        return info;
    }
    // A chain over the town's slot, as a start of the game makes it.
    std::unique_ptr<QuestsController> Start(const std::shared_ptr<QuestsInfo>& info) {
        return std::make_unique<QuestsController>(*info, town->Id(), town->Slot(), Built());
    }
    IParam& RootReputation() {
        IParam* param = nullptr;
        EXPECT_TRUE(town->RootModule().TryGetParam(Param("Reputation"), param));
        return *param;
    }
    // The goals serve as names for the quests: the rows of a case differ in their goals, so the
    // list shows which quests are active and in what order.
    std::vector<double> Goals(const QuestsController& quests) {
        std::vector<double> goals;
        for (QuestController* quest : quests.ActiveQuests())
            goals.push_back(quest->Info().GoalInfo()->Value());
        return goals;
    }
    // The entity of a chain's one quest, which the chain keeps.
    IEntity& EntityOf(Row row) {
        tables.push_back(Table({std::move(row)}));
        chains.push_back(Start(tables.back()));
        EXPECT_EQ(chains.back()->ActiveQuests().size(), 1u);
        return chains.back()->ActiveQuests().front()->Entity();
    }
    IParam& LevelOf(ModuleController& module) {
        IParam* level = nullptr;
        EXPECT_TRUE(module.TryGetParam(Param("Level"), level));
        return *level;
    }

    // Declared before the chains, so the chains are destroyed while the tables they were built
    // from still exist.
    std::vector<std::shared_ptr<QuestsInfo>> tables;
    std::vector<std::unique_ptr<QuestsController>> chains;
};

TEST_F(QuestsControllerTest, TheChainGoesOnFromTheArchivedCountAndArchivesOldestFirst) {
    // Keeps every goal out of reach at the start, so that exactly one quest is active when the
    // chain is made.
    RootReputation().SetValue(0);
    // The header has a single cell here, so the columns of the rows are found by position and not
    // by the names above them.
    aboveScope->quests->Read(
        {{"Location"}, Reputation(10), Reputation(20), Reputation(30), Reputation(40), Reputation(50)});
    // Set before the controller is resolved, since the chain takes its starting point from this
    // count. With 2 archived, the quests for 10 and 20 are passed over.
    town->Slot().ArchivedQuestCount.SetValue(2);
    QuestsController& quests = Built().Resolve<QuestsController>();
    EXPECT_EQ(Goals(quests), std::vector<double>{30}) << "the third quest comes first";

    std::vector<double> activated;
    const auto onActivated = quests.OnQuestActivated().Subscribe(
        [&](QuestController& quest) { activated.push_back(quest.Info().GoalInfo()->Value()); });
    // 35 meets the goal of 30 and activates the quest for 40, which stops the chain because it is
    // not met. The completed quest stays in the active list until it is archived.
    RootReputation().SetValue(35);
    EXPECT_TRUE(quests.ActiveQuests().front()->IsComplete().Value());
    EXPECT_EQ(activated, std::vector<double>{40});
    EXPECT_EQ(Goals(quests), (std::vector<double>{30, 40})) << "the next one waits for its goal";
    RootReputation().SetValue(0);
    EXPECT_TRUE(quests.ActiveQuests().front()->IsComplete().Value()) << "a complete quest stays complete";

    // Taken before archiving, because the front of the list is another quest afterwards. The
    // reference is to the quest's info, which can still be asked about once the quest has left the
    // chain.
    const QuestInfo& third = quests.ActiveQuests().front()->Info();
    std::vector<double> archived;
    const auto onArchived = quests.OnQuestArchived().Subscribe(
        [&](QuestController& quest) { archived.push_back(quest.Info().GoalInfo()->Value()); });
    quests.ArchiveFirst();
    EXPECT_EQ(archived, std::vector<double>{30});
    EXPECT_EQ(quests.ArchivedQuestCount(), 3);
    EXPECT_TRUE(quests.IsArchived(third));
    EXPECT_FALSE(quests.IsArchived(quests.ActiveQuests().front()->Info()));
    EXPECT_EQ(Goals(quests), std::vector<double>{40});
}

TEST_F(QuestsControllerTest, QuestsAlreadyMetAtTheStartActivateAndCompleteInOnePass) {
    RootReputation().SetValue(100);
    // With a reputation of 100 the goals of 10, 0 and 30 are met as soon as each quest is
    // activated, so the chain runs on to the one for 200 and stops there at 100 / 200 = 0.5.
    auto chain = Start(Table({Reputation(10), Reputation(0), Reputation(30), Reputation(200)}));
    EXPECT_EQ(Goals(*chain), (std::vector<double>{10, 0, 30, 200}));
    const auto active = chain->ActiveQuests();
    EXPECT_FALSE(active.back()->IsComplete().Value());
    EXPECT_FLOAT_EQ(active.back()->Progress().Value(), 0.5f);
    EXPECT_FLOAT_EQ(active.front()->Progress().Value(), 1.0f) << "never beyond 1";
    EXPECT_FLOAT_EQ(active[1]->Progress().Value(), 1.0f) << "a goal of 0 is reached at once";

    // One call more than there are quests. The fourth call archives the quest for 200 although it
    // is not complete, and the fifth changes nothing.
    for (int i = 0; i < 5; ++i) chain->ArchiveFirst();
    EXPECT_EQ(chain->ArchivedQuestCount(), 4) << "nothing is left to archive after the last";
    EXPECT_TRUE(chain->ActiveQuests().empty());
    EXPECT_TRUE(Start(Table({}))->ActiveQuests().empty()) << "a location without quests";
}

TEST_F(QuestsControllerTest, ARelativeQuestCountsFromItsSavedBaseAcrossRestarts) {
    RootReputation().SetValue(40);
    // Kept in a variable because two chains are started from the same table, one before the
    // restart and one after it.
    auto table = Table({Reputation(10, "True"), Reputation(5, "True")});
    auto chain = Start(table);
    QuestController* quest = chain->ActiveQuests().front();
    RootReputation().SetValue(45);
    // The base is the 40 found at activation: 45 - 40 = 5, which is half of the goal of 10.
    EXPECT_DOUBLE_EQ(quest->Value(), 5);
    EXPECT_FLOAT_EQ(quest->Progress().Value(), 0.5f);
    RootReputation().SetValue(30);
    // 30 - 40 = -10 would give a negative progress, so it is held at 0.
    EXPECT_FLOAT_EQ(quest->Progress().Value(), 0.0f) << "never below 0";

    chain.reset();  // the game ends
    // Bases are stored under the quest's position in the chain, counted from 0.
    ASSERT_TRUE(town->Slot().QuestsParamBases.ContainsKey(0)) << "the base is kept for the next start";
    RootReputation().SetValue(48);
    chain = Start(table);
    // The earlier pointer went with the old chain, so the quest is fetched again.
    quest = chain->ActiveQuests().front();
    EXPECT_DOUBLE_EQ(quest->Value(), 8) << "the saved base 40 is used again";
    // 50 - 40 = 10 reaches the goal and activates the second quest, which saves 50 as its own base
    // under key 1.
    RootReputation().SetValue(50);
    ASSERT_TRUE(quest->IsComplete().Value());
    ASSERT_EQ(chain->ActiveQuests().size(), 2u);
    EXPECT_DOUBLE_EQ(chain->ActiveQuests().back()->Value(), 0) << "the next one starts from 50";
    chain->ArchiveFirst();
    EXPECT_FALSE(town->Slot().QuestsParamBases.ContainsKey(0)) << "an archived quest forgets its base";
    EXPECT_TRUE(town->Slot().QuestsParamBases.ContainsKey(1));
}

TEST_F(QuestsControllerTest, ModuleQuestsFoldTheParamOfTheirOwnedModules) {
    ModuleController& bed = *town->Register(ModuleDescriptor(Module("Bed"), 0), nullptr, {});
    ModuleController& dinning = *town->Register(ModuleDescriptor(Module("DinningRoom"), 0), nullptr, {});
    ModuleController& spare = *town->Register(ModuleDescriptor(Module("DinningRoom"), 1), nullptr, {});
    // The three quests watch the same modules and differ in how they fold Level: a sum when
    // nothing is named, the highest with Max, and with CountGreaterOrEqual=2 the number of modules
    // at 2 or more. The goal of 99 is out of reach, so none of them completes.
    IEntity& sum = EntityOf({"Town", "False", "Module", "Bed;DinningRoom", "Level", "99", "Soft", "1", ""});
    IEntity& max =
        EntityOf({"Town", "False", "Module", "Bed;DinningRoom", "Level;Max", "99", "Soft", "1", ""});
    IEntity& count = EntityOf(
        {"Town", "False", "Module", "Bed;DinningRoom", "Level;CountGreaterOrEqual=2", "99", "Soft", "1", ""});
    // Set before the registration is finished, to show that the entities pass over these levels
    // until then.
    LevelOf(bed).SetValue(2);
    LevelOf(dinning).SetValue(1);
    EXPECT_DOUBLE_EQ(sum.Value(), 0) << "nothing before the modules are registered";
    town->RootModule().PostInit({});
    for (ModuleController* module : town->Modules()) module->PostInit({});
    town->FinishRegistration();
    // The bed at 2 and the first dining room at 1 give a sum of 3 and a maximum of 2, and only the
    // bed counts as 2 or more. The spare room is registered but not owned, so it is left out.
    EXPECT_DOUBLE_EQ(sum.Value(), 3);
    EXPECT_DOUBLE_EQ(max.Value(), 2);
    EXPECT_DOUBLE_EQ(count.Value(), 1);
    ASSERT_FALSE(spare.IsOwned());
    // Raising the level from 0 is what makes the spare room owned: 2 + 1 + 1 = 4.
    LevelOf(spare).SetValue(1);
    EXPECT_DOUBLE_EQ(sum.Value(), 4) << "a module joins once owned";
    LevelOf(dinning).SetValue(0);
    EXPECT_DOUBLE_EQ(max.Value(), 2);
    // 2 + 0 + 1 = 3: the first room stays watched at level 0 and simply adds nothing.
    EXPECT_DOUBLE_EQ(sum.Value(), 3) << "a watched param that falls still counts";
}

TEST_F(QuestsControllerTest, ResearchAndUnitQuestsFollowTheLevelsAndTheRoot) {
    ResearchesController& researches = Built().Resolve<ResearchesController>();
    for (const char* module : {"Bathroom", "VisitRoom"})
        town->Register(ModuleDescriptor(Module(module), 0), nullptr, {});
    town->Register(ModuleDescriptor(Module("VisitRoom"), 1), nullptr, {});
    town->RootModule().PostInit({});
    for (ModuleController* module : town->Modules()) module->PostInit({});
    town->FinishRegistration();
    town->SetActive(true);
    IEntity& area = EntityOf({"Town", "False", "ResearchArea", "Lab;Annex", "Level", "1", "Soft", "1", ""});
    // A failed assertion in here leaves the lambda only, and the case goes on after the call.
    const auto finish = [&](const char* name) {
        const ResearchId* id = nullptr;
        ASSERT_TRUE(ResearchIds::TryGet(name, id));
        ResearchesInfo::Record record;
        ASSERT_TRUE(researches.TryGetResearchInfo(id, record));
        researches.Start(record);
        researches.Force(record);
        // Frames have to run after Force before the finished research shows in the entity.
        frames.RunFor(2, 0.1);
    };
    finish("Lab");
    EXPECT_DOUBLE_EQ(area.Value(), 0) << "one of two";
    finish("Annex");
    // The area follows its least advanced research: levels 1 and 0 gave 0, and 1 and 1 give 1,
    // where a sum would be 2.
    EXPECT_DOUBLE_EQ(area.Value(), 1);

    const ResearchId* focus = nullptr;
    const ResearchId* calm = nullptr;
    ASSERT_TRUE(ResearchIds::TryGet("Focus", focus) && ResearchIds::TryGet("Calm", calm));
    // Each save adds one level, so Focus stands at 4 and Calm at 2.
    for (int i = 0; i < 4; ++i) aboveScope->researchesSlot.SaveResearch(focus);
    aboveScope->researchesSlot.SaveResearch(calm);
    aboveScope->researchesSlot.SaveResearch(calm);
    IEntity& talent = EntityOf({"Town", "False", "ResearchTalents", "Focus;Calm",
                                "ResearchLevel;CountGreaterOrEqual=9", "9", "Soft", "1", ""});
    // The 2 is Calm's level. A sum would be 6, a maximum 4, and counting levels of 9 or more would
    // give 0, so the fold named in the row plays no part for talents.
    EXPECT_DOUBLE_EQ(talent.Value(), 2) << "the last listed talent that has a level";

    IEntity& missing = EntityOf({"Town", "False", "Units", "Guests", "Orphan", "1", "Soft", "1", ""});
    EXPECT_DOUBLE_EQ(missing.Value(), 0) << "the root holds no such param";
    // The last chain is the one just made for the missing param. Its quest stays open, because a
    // value of 0 does not reach the goal of 1.
    EXPECT_FALSE(chains.back()->ActiveQuests().front()->IsComplete().Value());
}

}  // namespace
}  // namespace bw
