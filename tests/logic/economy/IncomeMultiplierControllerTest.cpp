/*
 * Checks the temporary income multiplier that is bought in portions of time. AddTime lengthens one
 * timer up to its base, and while that timer runs each location's controller shows the multiplier
 * 2; the town's generator carries an entry for it under the timer's name. The timer lives in the
 * time shared by the locations, so a portion added in one is seen in the other. When it ends, or
 * when a bought income bonus becomes active, the entry is removed and the multiplier reads 1.
 */
#include "logic/economy/IncomeMultiplierController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/economy/EconomyFixture.h"

namespace bw {
namespace {

using engine::TimeSpan;

const std::string Timer(IncomeMultiplierController::TimerId);

class IncomeMultiplierControllerTest : public test::EconomyFixture {
protected:
    IncomeMultiplierController& Multiplier() { return Built().Resolve<IncomeMultiplierController>(); }
    // Gives -1 when there is no such timer, so a missing timer is not mistaken for an ended one.
    double Remaining() const {
        TimeSpan remaining;
        return time->TryGetTimer(Timer, remaining) ? remaining.TotalSeconds() : -1;
    }
    double GeneratorMultiplier() {
        double value = 0;
        return Generator().TryGetMultiplier(Timer, value) ? value : 0;
    }
};

TEST_F(IncomeMultiplierControllerTest, PortionsFillTheSharedTimerUpToItsBase) {
    std::vector<double> portions;
    const auto listening = Multiplier().OnAddedMultiplierTime().Subscribe(
        [&](const TimeSpan& portion) { portions.push_back(portion.TotalSeconds()); });
    // The value 0 belongs to the time before the first change; once the effect has run and ended
    // it is 1.
    EXPECT_FLOAT_EQ(Multiplier().CurrentMultiplier().Value(), 0) << "before the first change";
    Multiplier().AddTime();
    EXPECT_DOUBLE_EQ(Remaining(), 720);
    EXPECT_FLOAT_EQ(Multiplier().CurrentMultiplier().Value(), 2);
    EXPECT_DOUBLE_EQ(GeneratorMultiplier(), 2);
    // The first portion and these four fill the timer exactly: 5 × 720 = 3600.
    for (int portion = 1; portion < 5; ++portion) Multiplier().AddTime();
    EXPECT_DOUBLE_EQ(Remaining(), 3600);
    Multiplier().AddTime();
    EXPECT_DOUBLE_EQ(Remaining(), 3600) << "the sixth portion is cut by the cap";
    EXPECT_EQ(portions, std::vector<double>(6, 720)) << "and is still reported whole";

    // Min keeps the smaller of the two times, so the full timer is cut from 3600 s to 3000. The
    // next portion would reach 3720 and is cut to 3600 again.
    time->SetTimer(Timer, TimeSpan::FromSeconds(3000), true, TimerOverride::Min);
    Multiplier().AddTime();
    EXPECT_DOUBLE_EQ(Remaining(), 3600) << "3000 s and a portion give the base, not 3720 s";
}

TEST_F(IncomeMultiplierControllerTest, TheEffectEndsWithTheTimerAndEveryLocationFollowsIt) {
    LocationScope& hill = AddScope("Hill");
    Multiplier().AddTime();
    IncomeMultiplierController& other = hill.GetContainer()->Resolve<IncomeMultiplierController>();
    EXPECT_FLOAT_EQ(other.CurrentMultiplier().Value(), 2) << "the timer is shared by the locations";

    // The game clock stands still here: the timer is brought to its end.
    time->SetTimer(Timer, TimeSpan::Zero(), true, TimerOverride::Min);
    // The frames give both controllers the chance to notice the ended timer, as the effect is
    // removed by them and not by SetTimer.
    frames.RunFor(2, 0.1);
    EXPECT_FLOAT_EQ(Multiplier().CurrentMultiplier().Value(), 1);
    EXPECT_FLOAT_EQ(other.CurrentMultiplier().Value(), 1);
    EXPECT_EQ(GeneratorMultiplier(), 0) << "the generator lost the effect";
    EXPECT_FALSE(Generator().HasMultiplier());
}

TEST_F(IncomeMultiplierControllerTest, ABoughtIncomeBonusSwitchesItOffForGoodButAResearchedOneDoesNot) {
    Multiplier().AddTime();
    Bonuses().Activate(BonusNamed("ResearchIncome"));
    // The researched bonus also raises income, but it leaves both this multiplier and its entry on
    // the generator in place.
    EXPECT_TRUE(Multiplier().IsActive().Value());
    EXPECT_DOUBLE_EQ(GeneratorMultiplier(), 2);

    Bonuses().Activate(BonusNamed("Income"));
    EXPECT_FALSE(Multiplier().IsActive().Value());
    EXPECT_FLOAT_EQ(Multiplier().CurrentMultiplier().Value(), 1);
    EXPECT_EQ(GeneratorMultiplier(), 0) << "the running effect is removed";
    // A further portion after the switch-off must not bring the entry back.
    Multiplier().AddTime();
    EXPECT_EQ(GeneratorMultiplier(), 0) << "and is not applied again";
}

}  // namespace
}  // namespace bw
