/*
 * Checks the bank that turns an absence into a reward of money and discharged guests. A test sets
 * the generator's base, calls AwayFor to have an absence measured within the bank's duration, and
 * reads the reward estimated from it. ApplyReward then pays a multiple into the town's root and
 * clears both the reward and the absence. Until it is paid, the estimate follows changes of the
 * generator. The remote maximum has a fixture of its own, because the key must hold its value
 * before the town's scope is built.
 */
#include "logic/economy/BankController.h"

#include <gtest/gtest.h>

#include <string>

#include "data/params/MoneyParam.h"
#include "data/units/UnitsFixture.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/economy/IOfflineBank.h"

namespace bw {
namespace {

using engine::TimeSpan;

class BankControllerTest : public test::EconomyFixture {
protected:
    // Expects exactly one money entry, of the soft money param. A failed EXPECT does not stop the
    // test, so the guards return 0 rather than read a missing entry.
    double RewardMoney() {
        const BankReward& reward = Bank().Reward().Value();
        EXPECT_TRUE(reward.Money && reward.Money->size() == 1u);
        if (!reward.Money || reward.Money->empty()) return 0;
        const auto* amount = dynamic_cast<const MoneyParam*>(reward.Money->front().get());
        EXPECT_TRUE(amount && amount->Id() == Param("MoneySoft"));
        return amount ? amount->Amount() : 0;
    }
};

TEST_F(BankControllerTest, ThirtyMinutesAwayYieldTheEstimateAndTheChosenMultipleIsPaid) {
    Generator().SetBase(100);
    const double before = Money();
    int rewards = 0;
    // Subscribed after the first SetBase, so the two changes counted below are the measured
    // absence and the new base of 120.
    const auto counted = Bank().Reward().OnChanged().Subscribe([&](const BankReward&) { ++rewards; });
    AwayFor(TimeSpan::FromMinutes(30));
    ASSERT_TRUE(Bank().Reward().Value().IsAny());
    // The rate of a game hour times 30 game hours (the device's clock moves a little while measuring).
    EXPECT_NEAR(RewardMoney(), 100 * 0.5 * 60, 1);
    // The expected money is worked out from the duration actually measured, which makes the exact
    // comparison possible. A real hour counts as 60 game hours: 1800 s at 100 an hour give 100 ×
    // 0.5 × 60 = 3000.
    const double seconds = Bank().Reward().Value().Absence.Duration.TotalSeconds();
    EXPECT_DOUBLE_EQ(RewardMoney(), 100 * seconds / 3600 * 60);

    Generator().SetBase(120);
    EXPECT_DOUBLE_EQ(RewardMoney(), 120 * seconds / 3600 * 60)
        << "the generator's change is estimated at once";
    EXPECT_EQ(rewards, 2);

    // The multiple applies to the latest estimate, so about 3 × 120 × 30 = 10800 is paid and not a
    // multiple of the first 3000.
    Bank().ApplyReward(3);
    EXPECT_DOUBLE_EQ(Money() - before, 3 * 120 * seconds / 3600 * 60);
    EXPECT_FALSE(Bank().Reward().Value().IsAny());
    EXPECT_FALSE(Bank().Reward().Value().Money) << "the empty reward";
    EXPECT_FALSE(town->Absence().Absence().Value().IsAny());
}

TEST_F(BankControllerTest, AGeneratorOfZeroEstimatesZeroAndNoReward) {
    Generator().SetBase(0);
    AwayFor(TimeSpan::FromHours(1));
    // The reward still holds one money entry, with the amount 0. This differs from the reward
    // after ApplyReward, which has no money list at all.
    EXPECT_DOUBLE_EQ(RewardMoney(), 0);
    EXPECT_FALSE(Bank().Reward().Value().IsAny()) << "no money and no discharges without beds";
    const double before = Money();
    Bank().ApplyReward(2);
    EXPECT_DOUBLE_EQ(Money(), before);
}

TEST_F(BankControllerTest, TheBankDurationBoundsTheAbsenceAndABankBonusLengthensIt) {
    ASSERT_NE(Bank().BankDuration(), nullptr);
    EXPECT_DOUBLE_EQ(Bank().BankDuration()->Value(), 3600);
    AwayFor(TimeSpan::FromHours(4));
    EXPECT_EQ(town->Absence().Absence().Value().Duration, TimeSpan::FromHours(1));

    // The bonus lengthens the duration to 3600 + 7200 = 10800 s but does not measure the absence
    // again, so the stored hour stays until the next AwayFor. Four hours away then count as three.
    Bonuses().Activate(BonusNamed("Bank"));
    EXPECT_DOUBLE_EQ(Bank().BankDuration()->Value(), 3600 + 7200);
    EXPECT_EQ(town->Absence().Absence().Value().Duration, TimeSpan::FromHours(1))
        << "the longer bank counts from the next computation on";
    AwayFor(TimeSpan::FromHours(4));
    EXPECT_EQ(town->Absence().Absence().Value().Duration, TimeSpan::FromHours(3));

    double seconds = 0;
    const IOfflineBank& offline = Built().Resolve<IOfflineBank>();
    // The cast brings both sides to the interface type, so the comparison is about the same
    // object.
    EXPECT_EQ(&offline, static_cast<const IOfflineBank*>(&Bank())) << "the money box asks this bank";
    ASSERT_TRUE(offline.TryGetBankDuration(seconds));
    EXPECT_DOUBLE_EQ(seconds, 10800);
}

// The same 30 s are too short before the first showing and enough after it. They are then worth 10
// × 30 / 3600 × 60 = 5, so the reward is not empty.
TEST_F(BankControllerTest, ShortAbsencesCountOnlyAfterTheLocationWasShown) {
    Generator().SetBase(10);
    AwayFor(TimeSpan::FromSeconds(30));
    EXPECT_FALSE(Bank().Reward().Value().IsAny()) << "below the default 45 s";

    town->SetActive(true);
    AwayFor(TimeSpan::FromSeconds(30));
    EXPECT_TRUE(Bank().Reward().Value().IsAny()) << "1 s is the minimum once shown";
}

TEST_F(BankControllerTest, DischargesAreSharedOverTheGuestsCapacityOrEstimatedFromEachStay) {
    // The capacity matters for the shared estimate, asked for with true; the estimate from each
    // stay, asked for with false, does not use it. In both the fraction is cut and not rounded, so
    // 33.8 VIPs count as 33.
    RootParam("BedsCapacity").SetBase(10);
    const auto shared = Bank().GetRewardUnitsExitCount(TimeSpan::FromDays(1), true);
    // A day × 10 beds × 60 × p / ((stay + 1) × (1 + 0.5)) + 0.5: patients 100.5, VIPs 33.8.
    EXPECT_EQ(shared,
              (BankReward::ExitCounts{{test::UnitNamed("Patient"), 100}, {test::UnitNamed("Vip"), 33}}));

    const auto plain = Bank().GetRewardUnitsExitCount(TimeSpan::FromDays(1), false);
    // A day × 60 × p × 1.1 / stay + 0.25: patients 22.25, VIPs 6.85; the chefs stay for good.
    EXPECT_EQ(plain, (BankReward::ExitCounts{{test::UnitNamed("Patient"), 22}, {test::UnitNamed("Vip"), 6}}));

    const auto brief = Bank().GetRewardUnitsExitCount(TimeSpan::FromMinutes(20), false);
    // Patients 0.31 + 0.25, VIPs 0.09 + 0.25: below one, so absent.
    EXPECT_TRUE(brief.empty());
}

// A value is refused, with a warning, when it reads as a number but cannot serve as a duration. A
// text such as "soon" also leaves 3600 s, but without that warning.
struct MaximumCase {
    const char* name;
    const char* value;
    double durationSeconds;
    bool refused;
};

// The bank of a town whose remote key for the longest absence has the case's value.
class BankWithRemoteMaximum : public test::LocationScopeFixture,
                              public testing::WithParamInterface<MaximumCase> {
protected:
    // Init builds the scope and the bank in it, so the key has to be changed first. EconomyFixture
    // calls Init in its own constructor and would be too late for this. The key is checked with
    // EXPECT_TRUE and a null test, since ASSERT macros cannot be used in a constructor.
    BankWithRemoteMaximum() {
        KeyInfo* key = nullptr;
        EXPECT_TRUE(aboveScope->keys->TryGet(BankController::MaxIntervalKey, key));
        if (key) key->UpdateValue(GetParam().value);
        location->Init(*town);
    }
};

// A number that no absence can last (it made the bank's time span throw, so the town was never built)
// keeps the hour, as a text that does not parse does, with a warning naming the key.
TEST_P(BankWithRemoteMaximum, TheTownIsBuiltAndAnUnusableMaximumKeepsTheHour) {
    const MaximumCase& c = GetParam();
    ASSERT_NE(location->GetContainer(), nullptr);
    BankController& bank = Built().Resolve<BankController>();
    ASSERT_NE(bank.BankDuration(), nullptr);
    EXPECT_DOUBLE_EQ(bank.BankDuration()->Value(), c.durationSeconds);
    EXPECT_EQ(log->Contains(engine::LogLevel::Warning, "Remote key offline_income_max_interval"), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankWithRemoteMaximum,
    testing::Values(MaximumCase{"TwoHours", "7200", 7200, false},
                    MaximumCase{"NotANumber", "soon", 3600, false}, MaximumCase{"NaN", "NaN", 3600, true},
                    MaximumCase{"Huge", "1e308", 3600, true},
                    MaximumCase{"ThirtyDigits", "123456789012345678901234567890", 3600, true},
                    MaximumCase{"Negative", "-1", 3600, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
