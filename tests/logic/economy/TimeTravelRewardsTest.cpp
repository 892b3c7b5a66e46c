/*
 * Checks rewards that pay out what a number of hours would have brought, as money or as discharged
 * guests. The rewards controller finds the deliverer for a reward's description, and the deliverer
 * pays into the town's root or raises the exit count. Amounts are worked out from the current
 * state at the moment of delivery or display, so the tests change the generator between calls. A
 * description's id and texts can be read at once, while its generated result is read after Inject
 * has given it the town's container.
 */
#include "logic/economy/TimeTravelRewardInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/rewards/RewardsController.h"
#include "data/units/UnitsFixture.h"
#include "logic/economy/EconomyFixture.h"
#include "logic/units/UnitsController.h"

namespace bw {
namespace {

class TimeTravelRewardsTest : public test::EconomyFixture {
protected:
    std::unique_ptr<IRewardController> Deliverer(std::shared_ptr<IRewardInfo> info) {
        return Built().Resolve<RewardsController>().Resolve(std::move(info));
    }
    // Reads the count of the whole guests group, which takes in patients and VIPs alike.
    double GuestsExits() {
        IParam* exits = nullptr;
        EXPECT_TRUE(Built().Resolve<UnitsController>().TryGetExitsCount(test::GroupNamed("Guests"), exits));
        return exits ? exits->Value() : 0;
    }
};

TEST_F(TimeTravelRewardsTest, TheMoneyOfThePeriodIsPaidAtTheLargestRate) {
    auto reward = std::make_shared<TimeTravelMoneyRewardInfo>(4.0f, Param("MoneySoft"));
    const auto deliverer = Deliverer(reward);
    ASSERT_NE(deliverer, nullptr);
    EXPECT_TRUE(deliverer->CanBeDelivered());
    // The expected hourly rate is the larger of the town's base income and the generator's value:
    // a base of 3 is lifted to 6 and pays 6 × 240 = 1440, while 80 doubled pays 160 × 240 = 38400.
    struct Case {
        double base;
        double doubled;
        double hourly;
    };
    // The town's base income is 6 an hour; 4 hours are 240 game hours.
    for (const Case& c : {Case{3, 0, 6}, Case{80, 0, 80}, Case{80, 1, 160}}) {
        Generator().SetBase(c.base);
        // Sets the same source anew in each pass: 0 leaves the generator as it is and 1 doubles
        // it.
        Generator().Multiply("doubling", c.doubled);
        const double before = Money();
        deliverer->Deliver();
        EXPECT_DOUBLE_EQ(Money() - before, c.hourly * 4 * 60) << c.base << " " << c.doubled;
    }
}

// A quarter of an hour brings less than one whole discharge of either kind, so there is nothing to
// deliver. A whole day brings 22 patients and some VIPs.
TEST_F(TimeTravelRewardsTest, DischargesArePaidOnlyWhereThePeriodDischargesSomeone) {
    const auto brief = Deliverer(std::make_shared<TimeTravelReformRewardInfo>(0.25f, Param("PatientsExits")));
    ASSERT_NE(brief, nullptr);
    EXPECT_FALSE(brief->CanBeDelivered());

    const auto day = Deliverer(std::make_shared<TimeTravelReformRewardInfo>(24.0f, Param("PatientsExits")));
    ASSERT_TRUE(day->CanBeDelivered());
    const double before = GuestsExits();
    day->Deliver();
    EXPECT_GE(GuestsExits() - before, 22) << "22 patients, and the VIPs below the guests";
}

TEST_F(TimeTravelRewardsTest, BothKindsShareTheirIdAndShowWhatTheyWouldGiveNow) {
    TimeTravelMoneyRewardInfo money(2.0f, Param("MoneySoft"));
    TimeTravelReformRewardInfo reform(24.0f, Param("PatientsExits"));
    EXPECT_EQ(money.GetId(), "reward_timetravel");
    EXPECT_EQ(reform.GetId(), money.GetId());
    EXPECT_NE(money.GetDescription(), reform.GetDescription());
    EXPECT_EQ(money.GetTitle(), "<sprite name=\"time\" tint=1> 2hours");
    EXPECT_TRUE(money.GetBonus().ends_with("TimeTravelMoneyRewardInfo no implemented GetBonus method"));

    money.Inject(Built());
    reform.Inject(Built());
    // Set after Inject, and still used by the text: 10 an hour for 2 × 60 game hours gives 1200.
    Generator().SetBase(10);
    EXPECT_EQ(money.GetGeneratedResult(engine::Color::Clear()),
              "<color=#FFFFFF><style=MoneySoft> +" + ParamInfo::UniversalFormat(10 * 2 * 60))
        << "an unset colour takes the style's dark positive colour";
    // The 28 are the day's 22 patients and 6 VIPs in one number. An unset colour selects the dark
    // sprite and white text.
    EXPECT_EQ(reform.GetGeneratedResult(engine::Color::Clear()),
              "<sprite name=guests_exits_dark><color=#FFFFFF> +28");
    // A given colour is used as it is, here red, and goes with the sprite without the dark suffix.
    EXPECT_EQ(reform.GetGeneratedResult(engine::Color::FromBytes(255, 0, 0)),
              "<sprite name=guests_exits><color=#FF0000> +28");
}

}  // namespace
}  // namespace bw
