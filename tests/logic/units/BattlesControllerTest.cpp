/*
 * Drives riots in a running town and checks who wins, what is announced and which rioters end up
 * isolated. Tests push the needs of patients down, tick the town until a riot shows in
 * NecessityBattles(), add participants and then remove units, whose losses end the riot. The
 * outcome is read from the recorded events, from TakeQuota() for the Chefs and from the isolator's
 * entries. The battles controller is built on the units, necessities and clock, so it is created
 * after them and dropped before them. The isolator tests reuse this setup but open the town a
 * second time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/time/TimeController.h"
#include "core/time/TimeSlot.h"
#include "engine/net/HttpClient.h"
#include "logic/supplies/NeedsFixture.h"
#include "logic/units/BattlesController.h"
#include "logic/units/IsolatorController.h"
#include "support/TestServices.h"

namespace bw {
namespace {

using test::GroupNamed;
using test::UnitNamed;

// Riots of the town's patients against its three chefs, on a game clock synchronized with the local time
// server; real time passes with the frames.
class BattlesControllerTest : public test::NeedsFixture {
protected:
    BattlesControllerTest() {
        clockInfo.UseServices(services.Url(""));
        clockInfo.SetRequestTimeout(5);
        clockInfo.SetBattleInterval(120);
        services.SwitchReply("/timestamp.php", {{"status", "200"}, {"body", "86400"}});
        time = std::make_unique<TimeController>(clockInfo, timeSaved, http, frames.loop);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The reply arrives through the loop, so frames must run while waiting; they pass 0
        // seconds to leave the game time alone. The deadline turns a missing reply into a failed
        // expectation instead of a hang.
        while (!time->IsSynchronized() && std::chrono::steady_clock::now() < deadline) {
            frames.Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(time->IsSynchronized());
        Open();
        battles = std::make_unique<BattlesController>(*necessities, *units, *time);
        for (UnitController* chef : units->Get(UnitNamed("Chef"))) chefs.push_back(chef);
        started =
            battles->OnBattleStarted.Subscribe([this](IBattleController&) { events.push_back("started"); });
        finished =
            battles->OnBattleFinished.Subscribe([this](IBattleController&) { events.push_back("finished"); });
    }
    // battles was built last on the units, the necessities and the clock, so it goes before
    // Close() and before time.
    ~BattlesControllerTest() override {
        battles.reset();
        Close();
        time.reset();
        frames.Frame(0);
    }

    // Patients whose needs lie well below the critical value.
    std::vector<UnitController*> Hungry(int count) {
        std::vector<UnitController*> made;
        for (int i = 0; i < count; ++i) {
            UnitController& patient = Patient();
            Need(patient, "Hunger").SetValue(20);
            Need(patient, "Recovery").SetValue(10);
            made.push_back(&patient);
        }
        return made;
    }
    // The battle belongs to the map, so the pointer is good only while the riot runs; fetch it
    // again after one has ended. Null means that no riot is running.
    GroupsBattleController* Riot() {
        const auto& running = battles->NecessityBattles();
        return running.empty() ? nullptr : running.begin()->second.get();
    }

    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo clockInfo;
    TimeSlot timeSaved;
    std::unique_ptr<TimeController> time;
    std::unique_ptr<BattlesController> battles;
    // Filled once from the constructor's opening; a removed chef stays in the list, so tests index
    // it only for chefs they have not yet removed.
    std::vector<UnitController*> chefs;
    std::vector<std::string> events;
    engine::Subscription started;
    engine::Subscription finished;
};

TEST_F(BattlesControllerTest, ARiotEndsByTheLossesOfASideAndTheNextWaitsForTheInterval) {
    std::vector<UnitController*> rioters = Hungry(2);
    Tick(36);
    GroupsBattleController* riot = Riot();
    ASSERT_TRUE(riot) << "the first drop below the critical value riots at once";
    EXPECT_EQ(riot->Aggressor(), GroupNamed("Guests"));
    IBattleController* found = nullptr;
    EXPECT_TRUE(battles->TryGet(*chefs[0], found));
    // Nobody has joined yet, so the enemies are the three chefs of the town and not the
    // participants.
    EXPECT_EQ(riot->EnumerateEnemies(*rioters[0]).size(), 3u);
    for (UnitController* rioter : rioters) riot->AddParticipant(*rioter);
    riot->AddParticipant(*chefs[0]);
    // One guard joined and one is lost, which leaves the guards with 1 - 1 = 0 fighters. That ends
    // the riot although two more chefs are still in the town.
    units->Remove(*chefs[0], false);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_TRUE(battles->NecessityBattles().empty());
    // The first call takes the quota that the rioters' win left. The check after the second riot
    // would otherwise find it still there.
    EXPECT_TRUE(units->TakeQuota(GroupNamed("Chefs"))) << "the rioters won";

    frames.Frame(100);
    Tick(36);
    EXPECT_FALSE(Riot()) << "100 s after the last riot, with an interval of 120 s";
    // 100 + 20 = 120 seconds reach the interval exactly, which is enough for the next riot.
    frames.Frame(20);
    Tick(36);
    ASSERT_TRUE(Riot());
    riot = Riot();
    for (UnitController* rioter : rioters) riot->AddParticipant(*rioter);
    riot->AddParticipant(*chefs[1]);
    units->Remove(*rioters[0], false);
    units->Remove(*rioters[1], false);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_FALSE(units->TakeQuota(GroupNamed("Chefs"))) << "the guards won";
}

TEST_F(BattlesControllerTest, LossesCountEveryLeavingUnitOfASideWhetherOrNotItJoined) {
    std::vector<UnitController*> rioters = Hungry(2);
    std::map<const UnitId*, int> aggressorsLost;
    int fighters = 0;
    // The figures are copied inside the handler because the battle has left NecessityBattles() by
    // the time Remove() returns. The cast to a reference throws if the battle is of another type.
    engine::Subscription copy = battles->OnBattleFinished.Subscribe([&](IBattleController& battle) {
        auto& riot = dynamic_cast<GroupsBattleController&>(battle);
        aggressorsLost = riot.AggressorsLost();
        fighters = riot.Fighters(GroupNamed("Guests"));
    });
    Tick(36);
    ASSERT_TRUE(Riot());
    units->Remove(*rioters[0], false);
    // Fighters are those who joined less those who were lost: 0 - 1 = -1 for the Guests. The
    // guards stand at 0 - 0 = 0, and it is their zero that decides the winner, not the lower
    // number.
    EXPECT_EQ(fighters, -1) << "it never joined";
    EXPECT_TRUE(battles->NecessityBattles().empty()) << "the guards have 0 fighters: the rioters win";
    EXPECT_EQ(aggressorsLost, (std::map<const UnitId*, int>{{UnitNamed("Patient"), 1}}));
    EXPECT_TRUE(units->TakeQuota(GroupNamed("Chefs")));
}

TEST_F(BattlesControllerTest, ARiotWithoutGuardsIsWonAtOnce) {
    for (UnitController* chef : chefs) units->Remove(*chef);
    Hungry(1);
    // The riot starts and finishes within these ticks, so Riot() would give null afterwards; the
    // events and the quota are what is left to check.
    Tick(36);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_TRUE(units->TakeQuota(GroupNamed("Chefs")));
}

// The beds serve as the isolator of the patients.
class IsolatorControllerTest : public BattlesControllerTest {
protected:
    // A virtual call made while the base constructor runs does not reach this override, so bed
    // stays null until OpenWithTheIsolator() opens the town again.
    void AddModules() override { bed = &Add("Bed", 0, rooms[0]); }

    std::vector<std::string> Isolate() {
        isolator = std::make_unique<IsolatorController>(isolatorInfo, *tree, timeSlot.Time, *units, *battles);
        // The subscription follows Start(), so isolated holds only what happens afterwards: the
        // unit's name with "+" when it goes in and with "-" when it is released.
        isolator->Start();
        watch = isolator->OnUnitIsolated.Subscribe([this](UnitController* unit, bool in) {
            isolated.push_back(unit->SourceId() + (in ? "+" : "-"));
        });
        return isolated;
    }

    // Opens again with the bed, which the base's own opening could not register, and watches the isolator.
    void OpenWithTheIsolator() {
        battles.reset();
        Open();
        battles = std::make_unique<BattlesController>(*necessities, *units, *time);
        Isolate();
    }

    // Two hungry patients riot and both join it (the caller asserts that the riot began).
    std::vector<UnitController*> TwoRioters() {
        std::vector<UnitController*> rioters = Hungry(2);
        Tick(36);
        if (Riot())
            for (UnitController* rioter : rioters) Riot()->AddParticipant(*rioter);
        return rioters;
    }

    IsolatorInfo isolatorInfo{Module("Bed"), GroupNamed("Guests")};
    ModuleController* bed = nullptr;
    // Members of the derived class are destroyed before the base destructor's body runs, so the
    // isolator is gone before battles and the town are. watch is declared later and goes earlier
    // still.
    std::unique_ptr<IsolatorController> isolator;
    std::vector<std::string> isolated;
    engine::Subscription watch;
};

TEST_F(IsolatorControllerTest, ARioterLeavingTheSceneStaysIsolatedForItsHoursOfLocationTime) {
    OpenWithTheIsolator();
    ASSERT_EQ(isolator->IsolatorModule(), bed);
    UnitController& calm = *Hungry(1).front();
    // No tick has run since the needs were lowered, so no riot has begun and leaving the scene has
    // no consequence.
    units->Remove(calm, false);
    EXPECT_TRUE(isolated.empty()) << "no riot";

    std::vector<UnitController*> rioters = TwoRioters();
    ASSERT_TRUE(Riot());
    units->Remove(*units->Get(UnitNamed("Chef")).front(), false);
    const engine::DateTime entered = timeSlot.Time.Value();
    // With false the unit leaves the scene but its controller lives on, which is why its state can
    // still be read below. The chef who left the same way adds no entry.
    units->Remove(*rioters[0], false);
    EXPECT_EQ(isolated, std::vector<std::string>{rioters[0]->SourceId() + "+"});
    EXPECT_EQ(rioters[0]->State().Module(), bed->Descriptor());
    EXPECT_EQ(rioters[0]->State().ModuleExpiration(), entered + engine::TimeSpan::FromHours(4));

    timeSlot.Time.SetValue(entered + engine::TimeSpan::FromHours(3));
    Tick(1);
    EXPECT_TRUE(rioters[0]->State().HasModule());
    // The release is due at the expiration itself: after 3 hours the module is still held, after
    // exactly 4 it is not.
    timeSlot.Time.SetValue(entered + engine::TimeSpan::FromHours(4));
    Tick(1);
    EXPECT_FALSE(rioters[0]->State().HasModule());
    EXPECT_EQ(isolated,
              (std::vector<std::string>{rioters[0]->SourceId() + "+", rioters[0]->SourceId() + "-"}));
}

// A rioter that leaves the location for good during its riot is not isolated.
TEST_F(IsolatorControllerTest, ARioterLeavingTheLocationIsNotIsolated) {
    OpenWithTheIsolator();
    std::vector<UnitController*> rioters = TwoRioters();
    ASSERT_TRUE(Riot());
    // Makes sure that the empty list below comes from the manner of leaving and not from a rioter
    // that never joined.
    ASSERT_TRUE(Riot()->IsBattling(*rioters[0]));
    units->Remove(*rioters[0], true);
    EXPECT_TRUE(isolated.empty());
}

// An isolated unit that then leaves the location is watched no more: no release is told for a unit that
// is gone.
TEST_F(IsolatorControllerTest, AnIsolatedUnitLeavingTheLocationIsWatchedNoMore) {
    OpenWithTheIsolator();
    std::vector<UnitController*> rioters = TwoRioters();
    ASSERT_TRUE(Riot());
    // Copied now, because the unit must not be touched after it has left for good.
    const std::string first = rioters[0]->SourceId();
    units->Remove(*rioters[0], false);
    ASSERT_EQ(isolated, std::vector<std::string>{first + "+"});
    units->Remove(*rioters[0], true);
    Tick(1);
    EXPECT_EQ(isolated, std::vector<std::string>{first + "+"});
    isolator.reset();
}

}  // namespace
}  // namespace bw
