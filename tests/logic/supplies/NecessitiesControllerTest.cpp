/*
 * Drives a real needs controller through ticks of the location clock, writes to need values and
 * units coming and going, then checks the need values, the critical and fatal sets, the wished
 * intents and the group averages. The constructor opens the town and records critical changes as
 * texts such as "Patient Hunger+" on entering and "Patient Hunger-" on leaving. Time passes only
 * where a test calls Tick, so results are exact. Whether the location is shown is a plain flag in
 * the shared activity object; setting it tells nobody, so tests raise OnActivated themselves when
 * waiting effects should be applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/supplies/NeedsFixture.h"

namespace bw {
namespace {

using test::GroupNamed;
using test::UnitNamed;

class NecessitiesControllerTest : public test::NeedsFixture {
protected:
    // The subscription needs the controller that Open() builds, so the town is opened first. A
    // test that calls Open() again gets a new controller, which this subscription does not follow.
    NecessitiesControllerTest() {
        Open();
        critical =
            necessities->OnCriticalUnit.Subscribe([this](const ParamId* id, UnitController* unit, bool in) {
                events.push_back(unit->SourceId() + " " + id->Name() + (in ? "+" : "-"));
            });
    }

    // Replaces the whole limits table with one record for Hunger: the bounds apply while at least
    // the given number of chefs is there, and a value below them climbs by 0.5 per tick, whatever
    // the length of the tick.
    void Limit(float min, float max, int32_t staff) {
        needs.SetLimits(
            {NecessityLimitsInfo(Param("Hunger"), FloatRange(min, max), UnitNamed("Chef"), staff, 0.5f)});
    }
    std::vector<std::string> events;
    // Declared after the events it writes to, so it is destroyed before them, and both go before
    // the base destructor closes the town.
    engine::Subscription critical;
};

TEST_F(NecessitiesControllerTest, ANeedMovesByItsGenerationWithinTheBoundsInForce) {
    struct Case {
        // Also chooses the limits: a name beginning with "s" gets a minimum of 20, so rewording it
        // can change the case.
        const char* name;
        double start;
        // With three chefs in town, 1 puts the limits in force and 4 does not.
        int32_t staffNeeded;  // 0: no limits record
        std::vector<double> ticks;
        // The expected need after each tick, one for each entry of ticks.
        std::vector<float> values;
    };
    // Generation -10 per hour; the town has three chefs.
    const Case cases[] = {
        {"a share of the period", 50, 0, {36}, {49.9f}},
        {"clamped to the range", 3, 0, {3600}, {0}},
        {"above the top: clamped", 120, 0, {0}, {100}},
        {"staff limits climb a step per tick, then the generator works above them",
         19.2,
         1,
         {3600, 1, 36},
         {19.7f, 20.2f, 20.1f}},
        {"with too few staff the range holds; below its bottom the step still climbs",
         -1,
         4,
         {3600, 36},
         {-0.5f, 0}},
    };
    UnitController& patient = Patient();
    IParam& hunger = Need(patient, "Hunger");
    for (const Case& c : cases) {
        // Drops the record of the previous case; otherwise its bounds would still hold in a case
        // that sets none.
        needs.SetLimits({});
        if (c.staffNeeded > 0) Limit(c.name[0] == 's' ? 20 : 0, 100, c.staffNeeded);
        // The written value is not clamped here: 120 and -1 stay out of range until a tick deals
        // with them.
        hunger.SetValue(c.start);
        for (size_t i = 0; i < c.ticks.size(); ++i) {
            Tick(c.ticks[i]);
            EXPECT_FLOAT_EQ(static_cast<float>(hunger.Value()), c.values[i]) << c.name << " tick " << i;
        }
    }
}

// The sets follow each write to a need at once, with no tick between. Both thresholds are
// inclusive. Leaving the fatal range changes the unit's own view but not the fatal set, which
// gives the unit up only through RemoveFatalUnit.
TEST_F(NecessitiesControllerTest, ThresholdsFillTheCriticalAndFatalSetsAndWishTheIntent) {
    std::vector<std::string> wished;
    engine::Subscription intent = intents->OnIntent.Subscribe([&](const IntentHandle& handle) {
        wished.push_back(handle.Unit->SourceId() + " " + handle.Info->Id()->Name());
    });
    UnitController& patient = Patient();
    Need(patient, "Hunger").SetValue(30);
    EXPECT_TRUE(necessities->IsCriticalUnit(patient)) << "exactly at the critical threshold";
    EXPECT_FALSE(necessities->IsFatalUnit(patient));
    Need(patient, "Hunger").SetValue(10);
    EXPECT_TRUE(necessities->IsFatalUnit(patient)) << "exactly at the fatal threshold";
    Need(patient, "Hunger").SetValue(50);
    UnitNecessity* view = nullptr;
    ASSERT_TRUE(necessities->TryGet(patient, view));
    EXPECT_TRUE(necessities->IsFatalUnit(patient)) << "the fatal set keeps it until it is carried out";
    EXPECT_FALSE(view->IsFatal(Param("Hunger")));
    necessities->RemoveFatalUnit(patient);
    EXPECT_FALSE(necessities->IsFatalUnit(patient));
    // One wish for the whole way from 30 to 10: going deeper while already critical wishes nothing
    // more.
    EXPECT_EQ(wished, std::vector<std::string>{"Patient Walk"});

    Need(patient, "Hunger").SetValue(5);
    Need(patient, "Recovery").SetValue(0);
    EXPECT_EQ(necessities->CriticalUnits().size(), 2u) << "critical in two needs, listed twice";
    // Forgets the changes made so far, so that only those caused by the removal are compared.
    events.clear();
    units->Remove(patient);
    // The order in which a removed unit leaves its needs is not part of the rule, so the texts are
    // sorted before comparing.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"Patient Hunger-", "Patient Recovery-"}));
    EXPECT_TRUE(necessities->GetCriticalUnits(Param("Hunger")).empty());
    EXPECT_TRUE(necessities->GetCriticalUnits(Param("Beds")).empty()) << "no need of the town";
}

TEST_F(NecessitiesControllerTest, AUnitAddedCriticalIsInTheSetAtOnceWithItsIntent) {
    std::vector<std::string> wished;
    engine::Subscription intent = intents->OnIntent.Subscribe(
        [&](const IntentHandle& handle) { wished.push_back(handle.Unit->SourceId()); });
    // The state is written before the unit exists, so the controller meets a need that is already
    // at 12, critical but above the fatal 10, and has to report it during Add without any later
    // change of value.
    auto state = saved->Units.Get("Patient_4", true);
    state->Get(ParamDescriptor(Param("Hunger")), 0)->SetValue(12);
    UnitController* patient = units->Add(UnitDescriptor("Patient_4"), true);
    ASSERT_TRUE(patient);
    EXPECT_EQ(events, std::vector<std::string>{"Patient_4 Hunger+"});
    EXPECT_EQ(wished, std::vector<std::string>{"Patient_4"});
}

TEST_F(NecessitiesControllerTest, GroupAggregatesFollowPersistenceAndReadTheGoldenPointWhenEmpty) {
    UnitsNecessity* guests = nullptr;
    ASSERT_TRUE(necessities->TryGetGroup(GroupNamed("Guests"), guests));
    // The empty group reads 0.618034 of the way through the range of 0 to 100.
    EXPECT_DOUBLE_EQ(guests->Value(), 61.8034) << "no patient yet";
    EXPECT_EQ(guests->UnitsCount(), 0);
    UnitController& a = Patient();
    UnitController& b = Patient();
    UnitController* walking = units->Add(UnitNamed("Vip"), false);
    Need(a, "Hunger").SetValue(40);
    Need(b, "Hunger").SetValue(60);
    Need(a, "Recovery").SetValue(10);
    Need(b, "Recovery").SetValue(30);
    // A tick of no length brings the averages up to date without moving any need.
    Tick(0);
    EXPECT_DOUBLE_EQ(guests->Value(), 35) << "(50 + 20) / 2; the walking VIP is not tracked";
    units->Persist(*walking);
    // The number of units follows at once, without a tick, unlike the averages read above.
    EXPECT_EQ(guests->UnitsCount(), 3);
    units->Unpersist(*walking, true);
    EXPECT_EQ(guests->UnitsCount(), 2);
    const IReadOnlyReactive<double>* hunger = nullptr;
    ASSERT_TRUE(guests->TryGet(Param("Hunger"), hunger));
    Tick(0);
    // Back to the two patients: (40 + 60) / 2.
    EXPECT_DOUBLE_EQ(hunger->Value(), 50);
    EXPECT_FLOAT_EQ(guests->ValueNormalized(), 0.35f);
}

TEST_F(NecessitiesControllerTest, EffectsChangeTheRateAndWaitForTheLocationToBeShown) {
    UnitController& patient = Patient();
    IParam& hunger = Need(patient, "Hunger");
    hunger.SetValue(50);
    necessities->AddEffect("Garbage", ParamEffect(Param("Hunger"), false, -10));
    necessities->AddEffect("Bonus", ParamEffect(Param("Hunger"), true, 0.5));
    // Beds is no need of this town, so the second effect under the same name must leave the Hunger
    // rate alone.
    necessities->AddEffect("Bonus", ParamEffect(Param("Beds"), false, 1));
    Tick(360);
    EXPECT_FLOAT_EQ(static_cast<float>(hunger.Value()), 47) << "(-10 - 10) x 1.5 per hour for a tenth";

    activity.active = false;
    necessities->RemoveEffect("Garbage", ParamEffect(Param("Hunger"), false, -10));
    necessities->AddEffect("Other", ParamEffect(Param("Hunger"), false, -100));
    Tick(3600);
    EXPECT_FLOAT_EQ(static_cast<float>(hunger.Value()), 47)
        << "needs stand still while another location is shown";
    EXPECT_DOUBLE_EQ(necessities->Generator(Param("Hunger"))->Value(), -30) << "the changes wait";
    necessities->AddEffect("Late", ParamEffect(Param("Hunger"), false, -1000));
    necessities->RemoveEffect("Late", ParamEffect(Param("Hunger"), false, -1000));
    activity.active = true;
    activity.OnActivated().Raise(true);
    EXPECT_DOUBLE_EQ(necessities->Generator(Param("Hunger"))->Value(), -165)
        << "(-10 - 100) x 1.5 once shown: Garbage removed, Other added, Late's removal came last";

    activity.active = false;
    necessities->RemoveEffect("Bonus", ParamEffect(Param("Hunger"), true, 0.5));
    activity.active = true;
    // The flag is already set but the activation not yet raised. The result is (-10 - 100) x (1 +
    // 1) = -220: the new bonus replaces the 0.5 of the same name, as both together would give
    // -275, and the waiting removal does not take it away, which would give -110.
    necessities->AddEffect("Bonus", ParamEffect(Param("Hunger"), true, 1));
    activity.OnActivated().Raise(true);
    EXPECT_DOUBLE_EQ(necessities->Generator(Param("Hunger"))->Value(), -220)
        << "a later addition overtakes the waiting removal";
}

// At a start the saved bonuses are made again before any location is shown: their effects apply once
// the location is.
TEST_F(NecessitiesControllerTest, AnEffectAddedBeforeTheLocationIsShownAfterARestartAppliesOnceItIs) {
    activity.active = false;
    // Rebuilds the controllers over the same saved slot while the location is hidden, so the
    // effect below arrives before the new controller has seen an activation.
    Open();
    necessities->AddEffect("Bonus", ParamEffect(Param("Hunger"), true, 0.5));
    EXPECT_DOUBLE_EQ(necessities->Generator(Param("Hunger"))->Value(), -10);
    activity.active = true;
    activity.OnActivated().Raise(true);
    EXPECT_DOUBLE_EQ(necessities->Generator(Param("Hunger"))->Value(), -15);
    // The first activation must have used up the waiting effect; a second one finds nothing to
    // apply.
    activity.OnActivated().Raise(true);
    EXPECT_DOUBLE_EQ(necessities->Generator(Param("Hunger"))->Value(), -15) << "applied once";
}

// Only effects wait for the location to be shown: the view, the critical set and the group's
// number of units keep up while it is hidden, both when a unit is added and when it is removed.
TEST_F(NecessitiesControllerTest, UnitsAddedWhileAnotherLocationIsShownHaveTheirViews) {
    activity.active = false;
    UnitController& patient = Patient();
    Need(patient, "Hunger").SetValue(20);
    UnitNecessity* view = nullptr;
    ASSERT_TRUE(necessities->TryGet(patient, view));
    EXPECT_TRUE(necessities->IsCriticalUnit(patient));
    UnitsNecessity* guests = nullptr;
    ASSERT_TRUE(necessities->TryGetGroup(GroupNamed("Guests"), guests));
    EXPECT_EQ(guests->UnitsCount(), 1);
    units->Remove(patient);
    EXPECT_TRUE(necessities->GetCriticalUnits(Param("Hunger")).empty());
    EXPECT_EQ(guests->UnitsCount(), 0);
}

}  // namespace
}  // namespace bw
