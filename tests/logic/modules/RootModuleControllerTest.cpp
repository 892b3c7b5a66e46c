/*
 * Checks how effects move the params at the root of a module tree, and how upgrade countdowns use
 * the time spent away from the app. The root tests apply and withdraw effects by source name, then
 * rebuild the tree over the same slot. The construction tests chain a synchronized clock, an
 * absence controller and a constructions controller: an absence during an upgrade becomes bonus
 * seconds, which a ModuleConstruction spends in its next working step.
 */
#include "logic/modules/RootModuleController.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/time/AbsenceController.h"
#include "core/time/AbsenceState.h"
#include "core/time/TimeFixture.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/modules/LocationConstructions.h"
#include "logic/modules/ModuleConstruction.h"
#include "logic/modules/ModulesTreeFixture.h"

namespace bw {
namespace {

class RootModuleControllerTest : public test::ModulesTreeFixture {
protected:
    RootModuleController& Root() { return tree->RootModule(); }
    ParamEffect Effect(const char* param, bool isMultiplier, double value) {
        return ParamEffect(Param(param), isMultiplier, value);
    }
};

TEST_F(RootModuleControllerTest, SimpleParamsMoveByEffectsWithinTheirRangeAndBackWithoutIt) {
    struct Case {
        const char* name;
        double start;
        ParamEffect effect;
        double applied;
        double withdrawn;
    };
    // Withdrawing reverses the effect on the current value and does not restore the start: 30 - 50
    // is held at 0, and taking the -50 back gives 50; 60 × 2 is held at 100, and halving it gives
    // 50. A multiplier of 0 cannot be divided out, so the value stays 0 and the warning checked
    // after the loop is logged.
    const std::vector<Case> cases = {
        {"a clamped addition", 30, Effect("MoneySoft", false, -50), 0, 50},
        {"a multiplier", 30, Effect("MoneySoft", true, 2), 60, 30},
        {"a zero multiplier cannot be withdrawn", 30, Effect("MoneySoft", true, 0), 0, 0},
        {"a clamped multiplier", 60, Effect("Reputation", true, 2), 100, 50},
    };
    // MakeTown does not add this param, and RootParam dereferences what it finds, so it has to
    // exist before the loop.
    Root().TryAddParam(Param("Reputation"), 0);
    for (const Case& c : cases) {
        IParam& param = RootParam(c.effect.ParamId()->Name().c_str());
        param.SetValue(c.start);
        Root().AddEffect("Bonus", c.effect);
        EXPECT_DOUBLE_EQ(param.Value(), c.applied) << c.name;
        Root().RemoveEffect("Bonus", c.effect);
        EXPECT_DOUBLE_EQ(param.Value(), c.withdrawn) << c.name;
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "cannot be withdrawn"));
}

TEST_F(RootModuleControllerTest, AccumulatedParamsTakeOneContributionPerSourceAndUnknownParamsAreWarned) {
    IParam& comfort = RootParam("Comfort");
    Root().AddEffect("Bonus", Effect("Comfort", false, 4));
    // The second contribution from 'Bonus' replaces the first: 6 × (1 + 0.5) = 9, whereas keeping
    // both would give 10 × 1.5 = 15.
    Root().AddEffect("Bonus", Effect("Comfort", false, 6));
    Root().AddEffect("Other", Effect("Comfort", true, 0.5));
    EXPECT_DOUBLE_EQ(comfort.Value(), 9);
    // The contribution is found by its source, not its amount: 0 is passed here, yet the whole 6
    // goes. The multiplier left from 'Other' then has nothing to scale.
    Root().RemoveEffect("Bonus", Effect("Comfort", false, 0));
    EXPECT_DOUBLE_EQ(comfort.Value(), 0);

    Root().AddEffect("Bonus", Effect("Recovery", false, 1));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Recovery=1 from 'Bonus' is not applied"));
    Root().RemoveEffect("Bonus", Effect("Recovery", false, 1));  // nothing to withdraw from
}

TEST_F(RootModuleControllerTest, TheRootsSavedMoneyComesBackAndItsLevelStaysZero) {
    RootParam("MoneySoft").SetValue(75);
    // Without this reset the new town would be built while the old one still exists, since the
    // assignment frees the old tree only afterwards. MakeTown offers 100 again, so 75 can only
    // come from the slot.
    tree.reset();
    tree = MakeTown(slot);
    EXPECT_DOUBLE_EQ(Money(), 75) << "the saved number replaces the initial value";
    Root().PostInit({});
    EXPECT_EQ(Root().LevelValue(), 0);
    EXPECT_TRUE(Root().IsOwned());
    EXPECT_THROW(Root().AddParam(std::make_unique<bw::Param>(nullptr, 1)), std::invalid_argument);
}

// A town whose room is under construction, on a clock synchronized by the local time server.
class ConstructionsTest : public test::ModulesTreeFixture {
protected:
    ConstructionsTest() {
        tree->RootModule().PostInit({});
        room.PostInit({});
    }
    // The clock runs between the focus loss and the focus gain, which together mark one absence.
    void Away(double seconds) {
        time.f.loop.Application().SetFocus(false);
        time.f.RunFor(seconds, 5);
        time.f.loop.Application().SetFocus(true);
    }

    // The listed param gives the room its upgrade duration; a ModuleConstruction over a module
    // without it logs an error.
    ModuleController& room = Add("Room", 0, nullptr, {Param("UpgradeDuration")});
    test::TimeFixture time;
    AbsenceState state;
    // Members are built from top to bottom: the clock needs `time`, the absence needs the state
    // and the clock, and the constructions need the absence.
    TimeController& clock = time.StartSynchronized();
    AbsenceController absence{state, clock, time.f.loop.Application()};
    ConstructionsController constructions{*tree, absence, tree->RootModule()};
};

TEST_F(ConstructionsTest, AVerifiedAbsenceGivesBonusSecondsUpToTheConstructionDuration) {
    absence.SetPresence(true);
    // The upgrade has to be under way before the absence, or no bonus is given.
    room.Upgrade();
    Away(7200);
    EXPECT_FLOAT_EQ(constructions.BonusSeconds().Value(), 3600) << "the default cap";
    Away(600);
    // The new absence replaces the unspent 3600 instead of adding to it.
    EXPECT_NEAR(constructions.BonusSeconds().Value(), 600, 5);

    // The named addition raises the cap to 3600 + 1800 = 5400, so 7200 s away now give 5400.
    constructions.AddConstructionDuration("BuildBonus", 1800);
    EXPECT_DOUBLE_EQ(constructions.ConstructionDuration(), 5400);
    Away(7200);
    EXPECT_FLOAT_EQ(constructions.BonusSeconds().Value(), 5400);
    constructions.RemoveConstructionDuration("BuildBonus");
    EXPECT_DOUBLE_EQ(constructions.ConstructionDuration(), 3600);
}

TEST_F(ConstructionsTest, WithoutConstructionOrVerificationNoBonusIsGiven) {
    absence.SetPresence(true);
    Away(600);
    EXPECT_FLOAT_EQ(constructions.BonusSeconds().Value(), 0);
    EXPECT_EQ(absence.FocusLossTime(), engine::TimeSpan::Zero()) << "the focus loss is cleared";

    room.Upgrade();
    // Force reports an absence of a chosen length without running the clock; its flag says whether
    // the time is verified. Only the second call gives a bonus, and 900 is under the cap, so it
    // counts in full.
    absence.Force(engine::TimeSpan::FromSeconds(900), false);
    EXPECT_FLOAT_EQ(constructions.BonusSeconds().Value(), 0) << "not verified by the time server";
    absence.Force(engine::TimeSpan::FromSeconds(900), true);
    EXPECT_FLOAT_EQ(constructions.BonusSeconds().Value(), 900);
}

TEST_F(ConstructionsTest, TheCountdownFollowsTheFrameTimeTheBuildersAndTheBonus) {
    ModuleConstruction construction(room, constructions, *modules);
    room.Upgrade();
    construction.Step(10);
    EXPECT_FLOAT_EQ(room.UpgradeDurationRemain().Value(), 30) << "no builder works";

    construction.SetBuilders(1);
    construction.Step(10);
    EXPECT_FLOAT_EQ(room.UpgradeDurationRemain().Value(), 20);
    // Progress is the share already done: (30 - 20) / 30.
    EXPECT_NEAR(construction.Progress(), 1.0 / 3, 1e-6);

    construction.SetBuilders(5);  // rate 1 - 0.1 × 5
    absence.Force(engine::TimeSpan::FromSeconds(4), true);
    // Time is divided by the rate, so a lower rate builds faster. The 4 bonus seconds take off 8
    // and leave 12; the next step has only its own second, which takes off 2 and leaves 10.
    construction.Step(1);
    EXPECT_FLOAT_EQ(room.UpgradeDurationRemain().Value(), 20 - 4 / 0.5f) << "the bonus in place of the frame";
    construction.Step(1);
    EXPECT_FLOAT_EQ(room.UpgradeDurationRemain().Value(), 10) << "the bonus is taken once";

    // 100 s are far more than needed, so the step finishes the upgrade: the level rises and the
    // saved remainder is removed from the slot.
    construction.Step(100);
    EXPECT_EQ(room.LevelValue(), 1);
    EXPECT_FALSE(slot.ModuleUpgradeDurationRemain.ContainsKey("Room"));
    // 1 - 0.1 × 30 would be -2, and a rate of zero or less cannot divide time, so the rate stops
    // at MinRate.
    construction.SetBuilders(30);
    EXPECT_FLOAT_EQ(construction.Rate(), ModuleConstruction::MinRate);
}

TEST_F(ConstructionsTest, TheLocationsConstructionsFollowTheFrameTimeOnceItsModulesAreRegistered) {
    LocationConstructions countdowns(*tree, constructions, *modules, time.f.loop.GetTime());
    EXPECT_TRUE(countdowns.Constructions().empty());
    // The countdowns are created when registration finishes, so the object may be built before
    // that.
    tree->FinishRegistration();
    ASSERT_EQ(countdowns.Constructions().size(), 1u) << "the room alone has a duration param";
    room.Upgrade();
    // 100 frames of 0.1 s make 10 s, taking the room from 30 to 20. The tolerance covers the
    // rounding of the summed frames.
    for (int i = 0; i < 100; ++i) {
        time.f.Frame(0.1);
        countdowns.Tick();
    }
    EXPECT_NEAR(room.UpgradeDurationRemain().Value(), 20, 1e-3);
}

TEST_F(ConstructionsTest, AModuleWithoutDurationParamIsReported) {
    ModuleConstruction construction(Add("Bed", 0), constructions, *modules);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "Usable module 'Bed' param 'UpgradeDuration' is not reachable"));
    // With no duration to divide by, progress is 0.
    EXPECT_FLOAT_EQ(construction.Progress(), 0);
}

}  // namespace
}  // namespace bw
