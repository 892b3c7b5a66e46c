/*
 * Checks how a param's value is put together from a base, additions and multipliers, each kept
 * under the name of its source, and how changes reach listeners. The first group uses the
 * accumulator alone, with at most a bare record that sets its charge. The second takes records
 * from the fixture's table and adds the simple param, the container helpers that put effects in
 * and take them out by source, and a generator driven by the frame loop.
 */
#include "data/params/ParamAccumulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "data/params/Param.h"
#include "data/params/ParamsContainerExtensions.h"
#include "data/params/ParamsFixture.h"
#include "engine/loop/Phase.h"

namespace bw {
namespace {

using engine::LogLevel;

// The record has a charge and no other data, which is enough for the arithmetic tests.
ParamInfo Charged(ParamCharge charge) {
    ParamInfo info;
    info.SetCharge(charge);
    return info;
}

struct ChargeCase {
    ParamCharge charge;
    double value;
};

// The multiplier starts at 1 and not at 0, so that a param without multipliers shows its plain
// sum.
TEST(ParamAccumulatorTest, StartsEmpty) {
    ParamAccumulator param(nullptr);
    EXPECT_EQ(param.Value(), 0);
    EXPECT_EQ(param.Multiplier(), 1);
    EXPECT_EQ(param.Sum(), 0);
    EXPECT_FALSE(param.HasMultiplier());
    EXPECT_EQ(param.Base(), 0);
    EXPECT_EQ(param.Descriptor().Id(), nullptr);
}

TEST(ParamAccumulatorTest, ChargeDecidesWhichAdditionsTheMultiplierScales) {
    // With base 100, addition -20 and multiplier 1.5, a positive param scales only what is above
    // zero: 100 * 1.5 - 20 = 130. A negative one scales only what is below: 100 - 20 * 1.5 = 70. A
    // neutral one scales the sum: 80 * 1.5 = 120.
    for (const ChargeCase c : {ChargeCase{ParamCharge::Positive, 130}, ChargeCase{ParamCharge::Negative, 70},
                               ChargeCase{ParamCharge::Neutral, 120}}) {
        SCOPED_TRACE(static_cast<int>(c.charge));
        const ParamInfo info = Charged(c.charge);
        ParamAccumulator param(&info);
        param.SetBase(100);
        param.Add("fine", -20);
        param.Multiply("bonus", 0.5);
        EXPECT_EQ(param.Value(), c.value);
        EXPECT_EQ(param.Sum(), 80);
        // A multiplier contribution is added to 1, so 0.5 means half as much again, not half.
        EXPECT_EQ(param.Multiplier(), 1.5);
        EXPECT_TRUE(param.HasMultiplier());
    }
    // Without record the param is neutral.
    ParamAccumulator plain(nullptr);
    plain.SetBase(100);
    plain.Add("fine", -20);
    plain.Multiply("bonus", 0.5);
    EXPECT_EQ(plain.Value(), 120);
}

TEST(ParamAccumulatorTest, OneContributionPerSourceAndSide) {
    ParamAccumulator param(nullptr);
    param.SetBase(10);
    param.Add("unit", 5);
    // A second addition under the same name replaces the first, so the sum is 10 + 7 and not 10 +
    // 5 + 7.
    param.Add("unit", 7);
    EXPECT_EQ(param.Value(), 17);
    EXPECT_EQ(param.GetAddition("unit"), 7);
    // The same name can hold an addition and a multiplier side by side. This 1 doubles the value
    // to 34; taking the addition away leaves 10 * 2 = 20, and only then does removing the
    // multiplier give 10.
    param.Multiply("unit", 1);
    EXPECT_EQ(param.Value(), 34);
    param.UnAdd("unit");
    EXPECT_EQ(param.Value(), 20);
    param.UnMultiply("unit");
    EXPECT_EQ(param.Value(), 10);
    double part = -1;
    EXPECT_FALSE(param.TryGetAddition("unit", part));
    EXPECT_FALSE(param.TryGetMultiplier("unit", part));
    // A failed lookup leaves the caller's variable as it was.
    EXPECT_EQ(part, -1);
    // The base is kept as an addition under a reserved name, so a source called "[BASE]" would
    // collide with it.
    EXPECT_TRUE(param.TryGetAddition("[BASE]", part));
    EXPECT_EQ(part, 10);
    EXPECT_EQ(param.GetAddition("nobody"), 0);
}

TEST(ParamAccumulatorTest, EveryRecomputationRaisesButAbsentRemovalsDoNot) {
    ParamAccumulator param(nullptr);
    std::vector<double> raised;
    param.OnChanged().AddListener([&](const double& value) { raised.push_back(value); });
    param.Add("a", 2);
    param.Add("a", 2);
    param.UnMultiply("nobody");
    param.UnAdd("nobody");
    param.Multiply("m", 0);
    // Listeners hear of each recomputation, even when the value stays 2: the repeated addition and
    // the multiplier of 0 both raise. Removing a source that is not there recomputes nothing.
    EXPECT_EQ(raised, (std::vector<double>{2, 2, 2}));
}

TEST(ParamAccumulatorTest, ContributionsInAnyOrderGiveTheSameValue) {
    const ParamInfo info = Charged(ParamCharge::Positive);
    struct Part {
        const char* source;
        bool multiplier;
        double value;
    };
    // Values whose floating-point sums depend on the order in which they are added.
    std::array<Part, 6> parts{{{"a", false, 0.1},
                               {"b", false, 0.2},
                               {"c", false, -0.3},
                               {"d", false, 1e16},
                               {"e", true, 0.7},
                               {"f", true, 0.1}}};
    // `next_permutation` stops after the last arrangement in sorted order, so the loop has to
    // start from the first to go through all 720. Names are compared by their text, since
    // comparing the pointers would order by address.
    std::sort(parts.begin(), parts.end(),
              [](const Part& l, const Part& r) { return std::strcmp(l.source, r.source) < 0; });
    double first = 0;
    double withoutD = 0;
    bool measured = false;
    do {
        ParamAccumulator param(&info);
        for (const Part& part : parts) {
            part.multiplier ? param.Multiply(part.source, part.value) : param.Add(part.source, part.value);
        }
        const double all = param.Value();
        // Near 1e16 neighbouring doubles are 2 apart, so small parts vanish beside it. Subtracting
        // it from a running total would not bring them back; the value without "d" has to match in
        // every order too.
        param.UnAdd("d");
        if (!measured) {
            first = all;
            withoutD = param.Value();
            measured = true;
        }
        // Compared exactly, not within a tolerance: the order of contributions must not change
        // even the last bit.
        ASSERT_EQ(all, first);
        ASSERT_EQ(param.Value(), withoutD);
    } while (std::next_permutation(parts.begin(), parts.end(), [](const Part& l, const Part& r) {
        return std::strcmp(l.source, r.source) < 0;
    }));
}

TEST(ParamAccumulatorTest, SettingTheValueMovesTheBase) {
    const ParamInfo positive = Charged(ParamCharge::Positive);
    ParamAccumulator param(&positive);
    param.SetBase(100);
    param.Add("fine", -20);
    param.Multiply("bonus", 0.5);
    param.SetValue(160);
    // The base is solved from the wanted value: 120 * 1.5 - 20 = 160. The addition and the
    // multiplier stay as they are.
    EXPECT_EQ(param.Base(), 120);
    EXPECT_EQ(param.Value(), 160);

    ParamAccumulator plain(nullptr);
    plain.Add("unit", 4);
    plain.SetValue(10);
    // With no multiplier, only the addition of 4 is taken off: 10 - 4 = 6.
    EXPECT_EQ(plain.Base(), 6);
    EXPECT_EQ(plain.Value(), 10);
}

TEST(ParamAccumulatorTest, UntypedWriteStoresSilently) {
    ParamAccumulator param(nullptr);
    param.SetBase(3);
    int raised = 0;
    param.OnChanged().AddListener([&](const double&) { ++raised; });
    param.SetUntypedValue(42.0);
    EXPECT_EQ(param.Value(), 42);
    // `any_cast` demands the exact type, so the value has to be held as a double.
    EXPECT_EQ(std::any_cast<double>(param.UntypedValue()), 42);
    // The untyped write changes the shown value alone; the base stays at 3, and 42 is not derived
    // from it.
    EXPECT_EQ(param.Base(), 3);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(static_cast<double>(param), 42);
}

class LiveParamsTest : public test::ParamsFixture {};

TEST_F(LiveParamsTest, WriteUnderAZeroMultiplierIsRefused) {
    auto table = Table();
    const ParamInfo* stock = nullptr;
    table->TryGet(Id("Stock"), stock);
    ParamAccumulator param(stock);
    param.SetBase(50);
    param.Multiply("a", -0.5);
    param.Multiply("b", -0.5);
    // The two contributions add up to -1 and cancel the starting 1. No base could then produce the
    // wanted 10, so the write is refused with an error that names the sources responsible.
    EXPECT_EQ(param.Multiplier(), 0);
    EXPECT_EQ(param.Value(), 0);
    int raised = 0;
    // Subscribed after the setup, so that only the refused write could be counted.
    param.OnChanged().AddListener([&](const double&) { ++raised; });
    param.SetValue(10);
    EXPECT_TRUE(
        log->Contains(LogLevel::Error, "Trying to change 'Stock' multiplied by 0=[a, -0.5]*[b, -0.5]"));
    EXPECT_EQ(param.Base(), 50);
    EXPECT_EQ(param.Value(), 0);
    EXPECT_EQ(raised, 0);
}

TEST_F(LiveParamsTest, TextForms) {
    auto table = Table();
    const ParamInfo* stock = nullptr;
    const ParamInfo* level = nullptr;
    table->TryGet(Id("Stock"), stock);
    table->TryGet(Id("Level"), level);
    ParamAccumulator accumulated(stock);
    accumulated.SetBase(100);
    accumulated.Add("fine", -20);
    accumulated.Multiply("bonus", 0.5);
    // The text reads as value, then base and sum in brackets, then multiplier: 80 * 1.5 = 120.
    EXPECT_EQ(accumulated.ToString(), "stock=120=(100<=80)*1.5");
    EXPECT_EQ(accumulated.Descriptor().Id(), Id("Stock"));
    EXPECT_EQ(ParamAccumulator(nullptr).ToString(), "NoId=0=(0<=0)*1");

    const Param simple(level, 3);
    EXPECT_EQ(simple.ToString(), "level=3");
    EXPECT_EQ(Param(nullptr, 2.5).ToString(), "NoId=2.5");
}

TEST_F(LiveParamsTest, SimpleParamIsAReactiveValue) {
    auto table = Table();
    const ParamInfo* level = nullptr;
    table->TryGet(Id("Level"), level);
    Param param(level, 1);
    EXPECT_EQ(param.Info(), level);
    std::vector<std::string> raised;
    param.OnChange().AddListener([&](const double& old, const double& now) {
        raised.push_back(std::to_string(old) + ">" + std::to_string(now));
    });
    param.OnChanged().AddListener([&](const double&) { raised.push_back("changed"); });
    // Writing the value it already has raises nothing, unlike the accumulator. The change to 2
    // raises the listener with old and new value first, then the plain one; the untyped write to 5
    // is stored without either.
    param.SetValue(1);
    param.SetValue(2);
    param.SetUntypedValue(5.0);
    EXPECT_EQ(param.Value(), 5);
    EXPECT_EQ(raised, (std::vector<std::string>{"1.000000>2.000000", "changed"}));
}

TEST_F(LiveParamsTest, ContainerExtensions) {
    auto table = Table();
    test::TestParamsContainer container(*table);
    IParam* stock = nullptr;
    ASSERT_TRUE(ParamsContainerExtensions::TryAddParam(container, Id("Stock"), 5, stock));
    EXPECT_EQ(stock->Value(), 5);
    IParam* again = nullptr;
    EXPECT_FALSE(ParamsContainerExtensions::TryAddParam(container, Id("Stock"), 9, again));
    EXPECT_EQ(again, nullptr);
    ASSERT_TRUE(ParamsContainerExtensions::TryAddOrGetParam(container, Id("Stock"), 9, again));
    EXPECT_EQ(again, stock);
    // The existing param is handed back with its value; the 9 is only a starting value for a new
    // one.
    EXPECT_EQ(again->Value(), 5);
    EXPECT_FALSE(ParamsContainerExtensions::TryAddOrGetParam(container, Id("Orphan"), 1, again));

    // The capacity is linked but not yet held, then held.
    IParam* capacity = stock;
    EXPECT_FALSE(ParamsContainerExtensions::TryGetParam(container, Id("Stock"), LinkedParamPurpose::Capacity,
                                                        capacity));
    EXPECT_EQ(capacity, nullptr);
    container.TryAddParam(Id("StockCapacity"), 20);
    // The caller names the Stock and the purpose; the link in its record leads to StockCapacity,
    // which the container now holds.
    ASSERT_TRUE(ParamsContainerExtensions::TryGetParam(container, Id("Stock"), LinkedParamPurpose::Capacity,
                                                       capacity));
    EXPECT_EQ(capacity->Value(), 20);
    EXPECT_FALSE(ParamsContainerExtensions::TryGetParam(container, Id("Orphan"), LinkedParamPurpose::Capacity,
                                                        capacity));

    container.TryAddParam(Id("Level"), 1);
    ParamAccumulator* accumulator = nullptr;
    EXPECT_TRUE(ParamsContainerExtensions::TryGetParam(container, Id("Stock"), accumulator));
    EXPECT_EQ(accumulator, stock);
    // Level is held, but as a simple param, so asking for it as an accumulator fails and clears
    // the pointer from the lookup before.
    EXPECT_FALSE(ParamsContainerExtensions::TryGetParam(container, Id("Level"), accumulator));
    EXPECT_EQ(accumulator, nullptr);
}

TEST_F(LiveParamsTest, RemovingEffectsWithdrawsWhatTheSourceLastContributed) {
    auto table = Table();
    test::TestParamsContainer container(*table);
    container.TryAddParam(Id("Stock"), 100);
    IParam* stock = nullptr;
    container.TryGetParam(Id("Stock"), stock);

    const std::vector<ParamEffect> grade{
        {Id("Stock"), false, 10}, {Id("Stock"), true, 0.5}, {Id("Orphan"), false, 3}};
    // Stock gets both an addition and a multiplier under the one source. The effect on Orphan,
    // which the container does not hold, is passed over and does not stop the others.
    ParamsContainerExtensions::AddEffects(container, "Module:1", grade);
    ParamsContainerExtensions::AddEffects(container, "Bonus",
                                          std::vector<ParamEffect>{{Id("Stock"), false, 40}});
    EXPECT_EQ(stock->Value(), (100 + 10 + 40) * 1.5);
    // The values passed on removal do not matter: the source's own parts go.
    ParamsContainerExtensions::RemoveEffects(
        container, "Module:1", std::vector<ParamEffect>{{Id("Stock"), false, 999}, {Id("Stock"), true, 7}});
    // Both parts of "Module:1" are gone and the other source is untouched: 100 + 40 = 140.
    EXPECT_EQ(stock->Value(), 140);
}

TEST_F(LiveParamsTest, GeneratorFeedsASimpleParamOverFixedSteps) {
    auto table = Table();
    test::TestParamsContainer container(*table);
    container.TryAddParam(Id("MoneySoft"), 0);
    container.TryAddParam(Id("MoneyGeneration"), 3600);
    IParam* money = nullptr;
    ParamAccumulator* generation = nullptr;
    container.TryGetParam(Id("MoneySoft"), money);
    ParamsContainerExtensions::TryGetParam(container, Id("MoneyGeneration"), generation);

    // Money per game hour, paid every fixed step of 0.02 s.
    auto step = frames.loop.Add(engine::Phase::FixedUpdate, [&] {
        // At 3600 an hour, a step of 0.02 s pays 0.02. The generation is read anew in each step,
        // so a changed multiplier counts from the next one.
        money->SetValue(money->Value() + generation->Value() * frames.loop.GetTime().FixedDelta() / 3600);
    });
    frames.RunFor(10, 0.1);
    // Ten seconds are 500 steps of 0.02, which makes 10. The tolerance covers the rounding that so
    // many additions gather.
    EXPECT_NEAR(money->Value(), 10, 1e-9);
    generation->Multiply("IncomeMultiplierController", 1);
    frames.RunFor(5, 0.1);
    // The multiplier of 1 doubles the rate, so five seconds pay another 250 * 0.04 = 10.
    EXPECT_NEAR(money->Value(), 20, 1e-9);
}

}  // namespace
}  // namespace bw
