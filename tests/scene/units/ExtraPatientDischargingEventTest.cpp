/*
 * Checks when the event sends a patient home early and whom it picks. The fixture replaces the
 * town's schedule with a single short breakfast, then builds a new clock and new units on it.
 * Tests activate the bonus before, during or after that job, advance frames, and read the scene
 * variable through Taken(), which also clears it so that the next discharge can be told apart.
 * Frames stand for clock time, fifty to a minute at the usual pace, so the frame counts in the
 * tests depend on the schedule given in the constructor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/trade/TradeTypes.h"
#include "data/economy/Bonus.h"
#include "data/economy/BonusTypes.h"
#include "data/economy/Bonuses.h"
#include "data/economy/BonusesSlot.h"
#include "data/schedule/JobIds.h"
#include "engine/graph/SceneVariables.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/economy/BonusControllers.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "scene/units/ExtraPatientDischargingEvent.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/graphs/GraphArgument.h"

namespace bw::test {
namespace {

// While the managers' bonus is active, one patient of the rooms goes home early in each run of the town's
// breakfast, which runs from a minute into its day (fifty frames) for two minutes (a hundred frames more).
// What the event does is seen in the scene variable "AutoRecovery", the body it sends home.
class ExtraPatientDischargingEventTest : public UnitBodiesFixture {
protected:
    // The members below are initialised before this body runs, so the bonus list is already loaded
    // here. The event's fields are set before any test calls Start().
    ExtraPatientDischargingEventTest() {
        Reschedule("10:01", "10:03");
        Bonuses::SetInstance(bonusList);
        EXPECT_TRUE(Bonuses::TryGet("Managers", managers));
        engine::SceneObject& object = world.CreateObject("EarlyDischarge", &root);
        event = &object.AddComponent<ExtraPatientDischargingEvent>();
        event->group = Group("Guests");
        event->activatedBonus = managers;
        EXPECT_TRUE(JobIds::TryGet("Breakfast", event->jobId));
        event->roomId = ModulesFixture::Module("Room");
    }
    // The units leave first, a frame of zero time lets their bodies follow, and the bonuses go
    // last, while the base fixture's world still stands.
    ~ExtraPatientDischargingEventTest() override {
        for (UnitController* unit : units->All()) units->Remove(*unit);
        frames.Frame(0);
        bonuses.reset();
    }

    // Registers the fixture's own controller by reference, so a bonus activated by a test is the
    // one the event sees.
    void RegisterScene(engine::ContainerBuilder& builder) override { builder.RegisterInstance(*bonuses); }

    // The town's breakfast from `begin` to `end`: a new clock, and the units on it (they listen to it).
    void Reschedule(const char* begin, const char* end) {
        schedule->Read({{"Location", "Job", "TimeBegin", "TimeEnd"}, {"Town", "Breakfast", begin, end}});
        // The units were built on the old clock, so they go before it is replaced. Code that kept
        // a reference to either from before this call would be left dangling.
        units.reset();
        clock = std::make_unique<ScheduleController>(*schedule, town->Slot().TimeSlot(), town->Id(), timeInfo,
                                                     town->RootModule(), messages, 0.02f);
        units = std::make_unique<UnitsController>(
            *unitsTable, unitsSlot, UnitsLocation{town->Id(), town->Slot(), town->ModuleTree(), *town},
            town->RootModule(), *clock, needs, messages);
    }

    // Frames counting the discharges they bring.
    int Discharges(int count) {
        // Looks after each frame, so discharges in different frames are counted separately. Two
        // within one frame would count as one, because there is a single variable.
        int found = 0;
        for (int i = 0; i < count; ++i) {
            Frame();
            found += Taken() ? 1 : 0;
        }
        return found;
    }
    // The body sent home since the last look, if any.
    bool Taken(const UnitView* expected = nullptr) {
        // A missing variable and an empty one both mean that nobody was sent home. With an
        // expected body, a mismatch fails the test but the variable is still cleared and true
        // returned.
        engine::VariableTable& variables = engine::SceneVariables::Of(root.GetScene());
        const engine::GraphValue* value = variables.TryGet(ExtraPatientDischargingEvent::EventName);
        if (!value || value->IsNone()) return false;
        if (expected) {
            EXPECT_EQ(*value, GraphArgument::From(const_cast<UnitView*>(expected)));
        }
        variables.Set(ExtraPatientDischargingEvent::EventName, engine::GraphValue());
        return true;
    }
    bool JobRunning() const {
        return std::ranges::any_of(clock->ActiveJobs(),
                                   [this](const auto& job) { return job->Info().Id() == event->jobId; });
    }
    // To the next day's morning quickly, and on at the usual pace a little before the breakfast.
    void Overnight() {
        // 700 frames at a hundred times the pace are 1400 minutes, or 23 hours 20 minutes. From
        // about 10:04 that leads to about 09:24 the next day, some 37 minutes before the
        // breakfast, so the run is met at the usual pace and its single frames can be counted.
        clock->SetTimeScale(100);
        Frames(700);
        clock->SetTimeScale(1);
    }

    // Members are initialised in the order of their declaration, so this one stays above the bonus
    // list: the types must be registered before the list is loaded.
    bool registered = [] {
        TradeTypes::Register(engine::TypeRegistry::Shared());
        BonusTypes::Register(engine::TypeRegistry::Shared());
        BonusControllers::Register();
        return true;
    }();
    std::shared_ptr<Bonuses> bonusList = assets.Load<Bonuses>("Game/Data/Bonuses/Bonuses");
    const Bonus* managers = nullptr;
    BonusesSlot bonusesSlot;
    std::unique_ptr<engine::Container> bonusScope = [] {
        engine::ContainerBuilder builder;
        CoupleFactory<Bonus, IBonusController>::RegisterCoupleFactory(builder);
        return builder.Build("Bonuses");
    }();
    // Takes the slot and the scope by reference, so both are declared above it and outlive it.
    std::unique_ptr<BonusesController> bonuses =
        std::make_unique<BonusesController>(bonusesSlot, *bonusScope);
    ExtraPatientDischargingEvent* event = nullptr;
};

TEST_F(ExtraPatientDischargingEventTest, OncePerRunOfTheJobWhenTheBonusIsActive) {
    Start();
    Patient();
    Patient({3, 0, 2});
    // Active before the job: once, at its start, and not again during it.
    bonuses->Activate(*managers);
    // Forty frames are 48 seconds, short of the start at one minute.
    EXPECT_EQ(Discharges(40), 0) << "before the job";
    ASSERT_TRUE(FramesUntil([&] { return JobRunning(); }, 20));
    // The variable holds a discharge until someone looks, so one made in the very frame that ended
    // the wait is still counted.
    EXPECT_EQ(Discharges(3) + (Taken() ? 1 : 0), 1) << "at the job's start";
    // 150 frames are three minutes, longer than the job's two, so this covers the rest of the run
    // and its end.
    EXPECT_EQ(Discharges(150), 0) << "once per run";
    ASSERT_FALSE(JobRunning());
    // The next run gives another one.
    Overnight();
    ASSERT_TRUE(FramesUntil([&] { return JobRunning(); }, 20000));
    EXPECT_EQ(Discharges(150), 1) << "the next run";
}

TEST_F(ExtraPatientDischargingEventTest, ABonusActivatedDuringTheJobCountsAtOnceAndAfterItOnlyNextTime) {
    Start();
    Patient();
    ASSERT_TRUE(FramesUntil([&] { return JobRunning(); }, 100));
    EXPECT_EQ(Discharges(10), 0) << "no bonus yet";
    bonuses->Activate(*managers);
    EXPECT_EQ(Discharges(3), 1) << "at the activation";
    EXPECT_EQ(Discharges(150), 0);
    ASSERT_FALSE(JobRunning());
}

TEST_F(ExtraPatientDischargingEventTest, ABonusActivatedAfterTheJobWaitsForItsNextRun) {
    Start();
    Patient();
    ASSERT_TRUE(FramesUntil([&] { return JobRunning(); }, 100));
    // The run lasts about a hundred frames, so 200 are enough to see it end. The bonus is
    // activated only after that.
    ASSERT_TRUE(FramesUntil([&] { return !JobRunning(); }, 200));
    bonuses->Activate(*managers);
    EXPECT_EQ(Discharges(20), 0) << "after the job";
    Overnight();
    ASSERT_TRUE(FramesUntil([&] { return JobRunning(); }, 20000));
    EXPECT_EQ(Discharges(150), 1) << "the next run only";
}

TEST_F(ExtraPatientDischargingEventTest, ASceneLoadedDuringTheJobRunsTheEventOnce) {
    bonuses->Activate(*managers);
    // The day begins at 10:00, inside these hours, so the job is active from the first tick and
    // the event gets no start of a job to react to.
    Reschedule("09:00", "11:00");
    clock->FixedTick();
    ASSERT_TRUE(JobRunning()) << "before the scene";
    // The event sleeps while the scene starts and wakes once there is a patient to pick. Awake
    // earlier, it could use up the run with nobody there.
    event->Object().SetActive(false);
    Start();
    Patient();
    event->Object().SetActive(true);
    EXPECT_EQ(Discharges(100), 1);
}

TEST_F(ExtraPatientDischargingEventTest, TheCandidatesAreThePatientsInNoModuleOrInTheRooms) {
    // Who is picked: `picked` (an index into the patients) or none.
    struct Case {
        const char* name;
        bool recovered[2];
        bool inBed[2];
        // -1 stands for nobody and -2 for either of the two, when the choice between them is left
        // open.
        int picked;
    };
    const std::vector<Case> cases = {
        {"the one still recovering", {true, false}, {false, false}, 1},
        {"all recovered: still one", {true, true}, {false, false}, -2},
        {"a patient in another module is never picked", {false, false}, {true, false}, 1},
        {"nobody outside another module", {false, false}, {true, true}, -1},
    };
    bonuses->Activate(*managers);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Patients of the case before are cleared away, and a frame passes, so that they can't be
        // picked in this one.
        for (UnitController* unit : units->All()) units->Remove(*unit);
        Frame();
        UnitView* patients[] = {&Patient(), &Patient({3, 0, 2})};
        for (int i = 0; i < 2; ++i) {
            if (c.recovered[i]) {
                IParam* recovery = nullptr;
                ASSERT_TRUE(patients[i]->Unit()->TryGetParam(Param("Recovery"), recovery));
                // A recovery at the stay threshold counts as recovered. In the first case patient
                // 0 gets this value and patient 1 does not, so patient 1 is the one expected.
                recovery->SetValue(static_cast<double>(patients[i]->Unit()->Record().StayParamThreshold()));
            }
            // The event's room is "Room", so a patient put in the bed's module is in another
            // module and no candidate.
            if (c.inBed[i]) patients[i]->SetModule(bed);
        }
        // One case uses one run of the job. The first waits less than a minute of the clock, the
        // later ones about 37 minutes after Overnight(), roughly 1850 frames.
        ASSERT_TRUE(FramesUntil([&] { return JobRunning(); }, 40000));
        Frames(3);
        if (c.picked == -1) {
            EXPECT_FALSE(Taken());
        } else if (c.picked == -2) {
            EXPECT_TRUE(Taken());
        } else {
            EXPECT_TRUE(Taken(patients[c.picked]));
        }
        // The run has to be over before the night is skipped, so that the next case begins ahead
        // of a fresh one.
        ASSERT_TRUE(FramesUntil([&] { return !JobRunning(); }, 200));
        Overnight();
    }
}

}  // namespace
}  // namespace bw::test
