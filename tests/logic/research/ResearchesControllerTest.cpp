/*
 * Tests how researches run on named timers, what finishing them does to modules, bonuses and saved
 * levels, and how a controller picks up timers and levels that existed before it was made. A
 * typical path is to show a location, start a research, let its timer end over some frames, and
 * then read the module levels and the saved level. The levels, the clock and the `ResearchTimers`
 * are shared by the locations, while modules belong to one location and change only once it is
 * shown. Some tests therefore build further controllers by hand over the same shared objects.
 */
#include "logic/research/ResearchesController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy/Bonuses.h"
#include "data/economy/BonusesSlot.h"
#include "logic/economy/EconomyFixture.h"

namespace bw {
namespace {

using engine::TimeSpan;

// The town shown with the modules that the fixture's researches name: the bathroom that Lab unlocks, the
// second visit room of Annex, the two beds that Focus upgrades and the lamp, the research module.
class ResearchesControllerTest : public test::EconomyFixture {
protected:
    ResearchesController& Researches() { return Built().Resolve<ResearchesController>(); }
    static const ResearchId* Id(const char* name) {
        const ResearchId* id = nullptr;
        EXPECT_TRUE(ResearchIds::TryGet(name, id)) << name;
        return id;
    }
    // An unknown name fails the test without stopping it, and the record comes back as it was
    // default-made.
    ResearchesInfo::Record Record(const char* name) {
        ResearchesInfo::Record record;
        EXPECT_TRUE(Researches().TryGetResearchInfo(Id(name), record)) << name;
        return record;
    }
    // The modules of `location`, registered and shown.
    void Show(LocationController& at) {
        for (const auto& [module, index] : std::vector<std::pair<const char*, int>>{
                 {"Bathroom", 0}, {"VisitRoom", 0}, {"VisitRoom", 1}, {"Bed", 0}, {"Bed", 1}, {"Lamp", 0}}) {
            at.Register(ModuleDescriptor(Module(module), index), nullptr, {});
        }
        // The steps run in a fixed order: register the modules, initialize the root and then the
        // others, close the registration, and only then activate. Activation comes last because
        // finished researches are applied to the modules at that moment, so they must exist by
        // then.
        at.RootModule().PostInit({});
        for (ModuleController* module : at.Modules()) module->PostInit({});
        at.FinishRegistration();
        at.SetActive(true);
    }
    ModuleController& ModuleOf(LocationController& at, const char* name, int index = 0) {
        ModuleController* module = nullptr;
        EXPECT_TRUE(at.TryGet(ModuleDescriptor(Module(name), index), module)) << name;
        return *module;
    }
    // Gives -1 when no timer has the name, which keeps a missing timer apart from one that stands
    // at 0.
    double Remaining(const char* name) const {
        TimeSpan remaining;
        return time->TryGetTimer(name, remaining) ? remaining.TotalSeconds() : -1;
    }
    // The game clock stands still here: a timer is brought to its end and the expiry checked.
    void EndTimer(const char* name) {
        // `Min` keeps the shorter time, so zero wins over whatever is left. The frames that follow
        // give the expiry check time to run.
        time->SetTimer(name, TimeSpan::Zero(), true, TimerOverride::Min);
        frames.RunFor(2, 0.1);
    }
    // A research without a saved level leaves the variable at 0, so "never finished" and level 0
    // read the same.
    int32_t Level(const char* name) {
        int32_t level = 0;
        aboveScope->researchesSlot.TryGetResearchLevel(Id(name), level);
        return level;
    }
    // The root module's Reputation serves as the bonus time in seconds here: at 120, a research of
    // 600 s gets a timer of 480 s.
    IParam& Bonus(LocationController& at) {
        IParam* param = nullptr;
        EXPECT_TRUE(at.RootModule().TryGetParam(Param("Reputation"), param));
        return *param;
    }
};

TEST_F(ResearchesControllerTest, AnAreaResearchUnlocksItsModuleWhenItsTimerEnds) {
    Show(*town);
    std::vector<std::string> started;
    std::vector<std::string> finished;
    const auto onStart = Researches().OnResearchStarted().Subscribe(
        [&](const IResearchInfo& r) { started.push_back(r.Id()->Name()); });
    const auto onFinish = Researches().OnResearchFinished().Subscribe(
        [&](const IResearchInfo& r) { finished.push_back(r.Id()->Name()); });
    ASSERT_EQ(ModuleOf(*town, "Bathroom").LevelValue(), 0);
    EXPECT_TRUE(Researches().IsNeedResearched(ModuleDescriptor(Module("Bathroom"), 0)));

    Researches().Start(Record("Lab"));
    EXPECT_DOUBLE_EQ(Remaining("Lab"), 600);
    EXPECT_TRUE(Researches().IsResearching(Id("Lab")));
    EXPECT_TRUE(Researches().IsResearching(Record("Lab")->Group()));
    ResearchesInfo::Record longest;
    EXPECT_TRUE(Researches().TryGetMaxResearch(Record("Lab")->Group(), longest));
    EXPECT_EQ(longest, Record("Lab"));
    // The shorter duration of 10 s must not replace the running timer, and the start event must
    // not be sent a second time.
    Researches().Start(Record("Lab"), TimeSpan::FromSeconds(10));
    EXPECT_EQ(started, std::vector<std::string>{"Lab"}) << "a running research does not start again";
    EXPECT_DOUBLE_EQ(Remaining("Lab"), 600);

    // Forcing records the id right away, but the research is finished by the frames that run
    // afterwards, not inside this call.
    Researches().Force(Id("Lab"));
    EXPECT_EQ(Researches().ForcedResearchIds(), std::vector<const ResearchId*>{Id("Lab")});
    frames.RunFor(2, 0.1);
    EXPECT_EQ(finished, std::vector<std::string>{"Lab"});
    EXPECT_EQ(ModuleOf(*town, "Bathroom").LevelValue(), 1) << "the module is built";
    EXPECT_TRUE(Researches().IsResearched(Id("Lab")));
    EXPECT_FALSE(Researches().IsNeedResearched(ModuleDescriptor(Module("Bathroom"), 0)));
    EXPECT_FALSE(Researches().IsResearching(Id("Lab")));
    EXPECT_FALSE(Researches().TryGetMaxResearch(Record("Lab")->Group(), longest)) << "no timer is left";
    EXPECT_EQ(Level("Lab"), 1);
    // The timer is gone after the finish, so this call adds no second entry and the list still
    // holds the one from before.
    Researches().Force(Id("Lab"));
    EXPECT_EQ(Researches().ForcedResearchIds().size(), 1u) << "nothing to force without a timer";
}

TEST_F(ResearchesControllerTest, ATimerThatEndedWhileTheGameWasClosedIsFinishedOnceTheLocationIsShown) {
    // The clock synchronized before the location's controller was made: the ending is kept game-wide.
    ResearchTimers& timers = aboveScope->GetContainer()->Resolve<ResearchTimers>();
    time->SetTimer("Lab", TimeSpan::Zero(), true, TimerOverride::Min);
    frames.RunFor(2, 0.1);
    ASSERT_EQ(Remaining("Lab"), -1) << "the timer is gone";

    // This controller gets the same `timers` object that was resolved before the timer ended. That
    // is its only way to learn of the ending, as the clock no longer knows a timer named Lab.
    ResearchesController late(*aboveScope->records->researches, aboveScope->researchesSlot, *town, *time,
                              Built(), *aboveScope->keys, timers);
    std::vector<std::string> finished;
    const auto onFinish = late.OnResearchFinished().Subscribe(
        [&](const IResearchInfo& r) { finished.push_back(r.Id()->Name()); });
    late.Start();
    EXPECT_TRUE(late.IsResearching(Id("Lab"))) << "it was running as far as the player knows";
    EXPECT_EQ(Level("Lab"), 0) << "the location is not shown yet";
    Show(*town);
    EXPECT_EQ(ModuleOf(*town, "Bathroom").LevelValue(), 1);
    EXPECT_EQ(Level("Lab"), 1);
    EXPECT_EQ(finished, std::vector<std::string>{"Lab"});
    // Hiding and showing the location triggers the activation again. The kept ending must be used
    // up by then, or the level would rise to 2 and the event would be sent twice.
    town->SetActive(false);
    town->SetActive(true);
    EXPECT_EQ(Level("Lab"), 1) << "once";
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ResearchesControllerTest, ATalentLevelIsSavedOnceAndGrantsItsBonusesWhereverItIsFinished) {
    Show(*town);
    // The second location has its own controller, which could count the same ending again. It is
    // not shown yet, so its beds are left for the end of the test.
    LocationScope& hill = AddScope("Hill");
    ResearchesController& other = hill.GetContainer()->Resolve<ResearchesController>();
    ASSERT_EQ(ModuleOf(*town, "Bed").LevelValue(), 0);

    // The duration depends on the level already reached: index 0 gives 600 s and index 1 gives
    // 1200 s. The caller picks the index, so it has to match the saved level.
    Researches().Start(Record("Focus"), Record("Focus")->GetDuration(0));
    EXPECT_DOUBLE_EQ(Remaining("Focus"), 600);
    EndTimer("Focus");
    EXPECT_EQ(Level("Focus"), 1) << "one level for the one ending, whatever the number of locations";
    EXPECT_TRUE(Bonuses().IsActive(&BonusNamed("Fame")));
    EXPECT_FALSE(Bonuses().IsActive(&BonusNamed("Tips")));
    // One research level raises each bed by one from where it started: bed 0 goes from 0 to 1,
    // while bed 1, already at 1, goes to 2.
    EXPECT_EQ(ModuleOf(*town, "Bed", 0).LevelValue(), 1);
    EXPECT_EQ(ModuleOf(*town, "Bed", 1).LevelValue(), 2) << "a free bed starts built";
    EXPECT_FALSE(Researches().IsResearched(Id("Focus")));

    Researches().Start(Record("Focus"), Record("Focus")->GetDuration(1));
    EXPECT_DOUBLE_EQ(Remaining("Focus"), 1200);
    EndTimer("Focus");
    Researches().Start(Record("Focus"), Record("Focus")->GetDuration(2));
    EndTimer("Focus");
    EXPECT_EQ(Level("Focus"), 3);
    EXPECT_TRUE(Researches().IsResearched(Id("Focus")));
    EXPECT_TRUE(other.IsResearched(Id("Focus"))) << "the levels are the game's";
    EXPECT_TRUE(Bonuses().IsActive(&BonusNamed("ResearchIncome")));
    EXPECT_TRUE(Bonuses().IsActive(&BonusNamed("Tips")));
    EXPECT_EQ(ModuleOf(*town, "Bed", 0).LevelValue(), 3);

    // Shown later, the hill brings its beds up to the saved level.
    town->SetActive(false);
    Show(*others.back());
    // The same saved level of 3 gives 4 here and 3 in the town, so a module's level is not simply
    // the research level. Catching up must not raise the saved level, which is checked next.
    EXPECT_EQ(ModuleOf(*others.back(), "Bed", 0).LevelValue(), 4);
    EXPECT_EQ(Level("Focus"), 3);
}

TEST_F(ResearchesControllerTest, TheRootBonusTimeShortensTimersAndMovesThemCappedByWhatIsLeft) {
    Bonus(*town).SetValue(120);
    Show(*town);
    Researches().Start(Record("Focus"), TimeSpan::FromSeconds(600));
    EXPECT_DOUBLE_EQ(Remaining("Focus"), 480);
    time->SetTimer("Focus", TimeSpan::FromSeconds(30), true, TimerOverride::Min);

    // The change counts, not the new value: from 120 to 180 is 60 s more bonus, but only 30 s are
    // left, so the timer moves by 30 to 0.
    Bonus(*town).SetValue(180);
    EXPECT_NEAR(Remaining("Focus"), 0, 1e-6) << "60 s more, capped at the 30 s left";
    // `Max` keeps the longer time, which lifts the timer from 0 back to 30 s; `Min` would leave it
    // at 0.
    time->SetTimer("Focus", TimeSpan::FromSeconds(30), true, TimerOverride::Max);
    // Losing 60 s of bonus lengthens the timer, but again by no more than the 30 s left: 30 + 30 =
    // 60, not 90.
    Bonus(*town).SetValue(120);
    EXPECT_NEAR(Remaining("Focus"), 60, 1e-6) << "60 s less, the move capped the same way";

    Bonus(*town).SetValue(600);
    Researches().Start(Record("Lab"));
    // 600 s less a bonus of 600 s leaves nothing. The check accepts anything up to 0, so it also
    // holds for the -1 of a timer that is already gone.
    EXPECT_LE(Remaining("Lab"), 0) << "a bonus as large as the duration ends it at once";
}

TEST_F(ResearchesControllerTest, LevelsOfTheEarlierFormatMigrateAndTalentsModeBelowOneSwitchesTheStartUpOff) {
    Show(*town);
    ResearchTimers& timers = aboveScope->GetContainer()->Resolve<ResearchTimers>();
    town->Slot().completeResearches = {{"Annex", 1}};
    // Making the controller is enough to migrate the old levels; `Start` is not called on it. The
    // town is already shown, so the second visit room is built at once.
    ResearchesController started(*aboveScope->records->researches, aboveScope->researchesSlot, *town, *time,
                                 Built(), *aboveScope->keys, timers);
    EXPECT_EQ(Level("Annex"), 1) << "migrated";
    EXPECT_EQ(ModuleOf(*town, "VisitRoom", 1).LevelValue(), 1) << "and brought to the shown location";

    town->Slot().completeResearches = {{"Focus", 2}};
    // A running timer is set up before the next controller is made, so that there is something it
    // could restore.
    time->SetTimer("Lab", TimeSpan::FromSeconds(100), true, TimerOverride::Min);
    RemoteBalanceKeysInfo off({KeyInfo(ResearchesController::TalentsMode, "0")});
    ResearchesController modeOff(*aboveScope->records->researches, aboveScope->researchesSlot, *town, *time,
                                 Built(), off, timers);
    EXPECT_EQ(Level("Focus"), 0) << "nothing migrates";
    EXPECT_FALSE(modeOff.IsResearching(Id("Lab"))) << "nothing is restored";
    modeOff.Start();
    // The mode blocks migrating and restoring, not finishing: the forced timer still ends during
    // the frames and builds the bathroom.
    modeOff.Force(Id("Lab"));
    frames.RunFor(2, 0.1);
    EXPECT_EQ(ModuleOf(*town, "Bathroom").LevelValue(), 1) << "but existing timers are still finished";
}

}  // namespace
}  // namespace bw
