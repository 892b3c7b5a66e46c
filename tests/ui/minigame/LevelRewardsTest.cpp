#include "ui/minigame/LevelRewards.h"

#include <gtest/gtest.h>

#include "data/params/ParamAccumulator.h"

namespace bw::minigame {
namespace {

// The profit counts what the listed guests and wards add to the generator, and the location's base
// income, rounded up once; other sources (the base, other rooms) and unlisted keys count nothing.
TEST(LevelRewards, TheProfitIsTheListedSourcesAndTheBaseIncomeRoundedUp) {
    ParamAccumulator generator(nullptr);
    generator.SetBase(1000);
    generator.Add("Guest", 10.25);
    generator.Add("Guest_1", 10.25);
    generator.Add("Rooms", 100);
    generator.Add("Rooms_1", 100);
    generator.Add("Kitchen", 500);
    EXPECT_EQ(LevelRewards::SumOf(generator, {"Guest", "Guest_1", "Nobody"}), 20.5);
    EXPECT_EQ(LevelRewards::Profit(generator, {"Guest", "Guest_1"}, {"Rooms", "Rooms_1"}, 12), 233.0f);
    EXPECT_EQ(LevelRewards::Profit(generator, {}, {}, 0), 0.0f);
    EXPECT_EQ(LevelRewards::Profit(generator, {}, {}, 0.01), 1.0f);
}

TEST(LevelRewards, TheSoftRewardIsTheProfitTimesTheLevelsFactorRoundedUp) {
    struct Case {
        float profit;
        float coefficient;
        double reward;
    };
    for (const Case c : {Case{1235, 1.5f, 1853}, Case{1235, 1, 1235}, Case{0, 1.5f, 0}, Case{3, 0.1f, 1}}) {
        SCOPED_TRACE(c.coefficient);
        EXPECT_EQ(LevelRewards::SoftReward(c.profit, c.coefficient), c.reward);
    }
}

TEST(LevelRewards, TheProgressColoursTheCompletedCountInUpperCaseHex) {
    EXPECT_EQ(LevelRewards::Progress(engine::Color{1, 0.827451f, 0.419608f, 0.5f}, 1, 2),
              "<color=#FFD36B>1</color>/2");
    EXPECT_EQ(LevelRewards::Progress(engine::Color{0, 0, 0, 1}, 0, 0), "<color=#000000>0</color>/0");
}

}  // namespace
}  // namespace bw::minigame
