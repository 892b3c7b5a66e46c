/*
 * Checks a product of named factors and the sequences that apply such a product to another
 * sequence's values. The multiplied sequence keeps no values of its own: it shares a source and a
 * multiplier, so changes to either show at the next read. Operations such as Shift and Scale are
 * passed on to the source. Expected values therefore depend on the steps before them in the same
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/math/ArithmeticProgression.h"
#include "framework/math/Multiplier.h"
#include "framework/sequences/ListedSequence.h"
#include "framework/sequences/MultipliedSequence.h"

using namespace bw;

TEST(Multiplier, ProductOfNamedFactors) {
    Multiplier<double> multiplier;
    EXPECT_EQ(multiplier.Value(), 1);
    EXPECT_EQ(multiplier.ToString(), " = 1");

    std::vector<double> changes;
    auto subscription =
        multiplier.OnChanged().Subscribe([&](const double& value) { changes.push_back(value); });
    multiplier.Unset("absent");
    multiplier.Set("a", 2);
    multiplier.Set("b", 3);
    EXPECT_EQ(static_cast<double>(multiplier), 6);
    EXPECT_EQ(multiplier.ToString(), "a~2 * b~3 = 6");
    multiplier.Set("a", 4);
    EXPECT_EQ(multiplier.ToString(), "a~4 * b~3 = 12") << "a replaced factor keeps its place";
    // A factor of 1 leaves the product at 12 and raises nothing; removing a then gives 3 * 1 = 3,
    // the last recorded change.
    multiplier.Set("c", 1);
    multiplier.Unset("a");
    EXPECT_EQ(multiplier.Value(), 3);
    EXPECT_EQ(changes, (std::vector<double>{2, 6, 12, 3})) << "raised when the product changes";

    Multiplier<int32_t> ints;
    // 2^20 * 2^12 is 2^32, whose low 32 bits are all zero.
    ints.Set("big", 1 << 20);
    ints.Set("bigger", 1 << 12);
    EXPECT_EQ(ints.Value(), 0) << "integer products wrap";
}

TEST(MultipliedSequence, FollowsItsMultiplierLive) {
    auto source = std::make_shared<ArithmeticDoubles>(1, 1);
    MultipliedDoubles multiplied(source);
    EXPECT_EQ(multiplied[2], 3) << "starts equal to its source";

    auto multiplier = multiplied.GetMultiplier();
    multiplier->Set("a", 2);
    multiplier->Set("b", 3);
    EXPECT_EQ(multiplied[2], 18);
    multiplier->Unset("a");
    EXPECT_EQ(multiplied[2], 9);
    // The shift is in multiplied units, so the source moves by 6 / 3 = 2, from base 1 to 3. Index
    // 2 then reads (3 + 2) * 3 = 15, which is 6 more than before.
    EXPECT_EQ(&multiplied.Shift(6), source.get()) << "returns the source";
    EXPECT_EQ(source->Base(), 3);
    EXPECT_EQ(multiplied[2], 15);

    // The value is divided by the factor first: 15 / 3 = 5, which the source holds at index 2.
    EXPECT_EQ(multiplied.GetIndex(15), 2);
    EXPECT_EQ(multiplied.Sum(2), 3 * (3 + 4));
    EXPECT_EQ(multiplied.Sum(1, 2), 3 * 4);
    // Scaling makes the source 6 + 2*N and the index shift makes it 4 + 2*N, so index 1 reads 6,
    // times 3.
    multiplied.Scale(2);
    EXPECT_EQ(source->Delta(), 2);
    multiplied.ShiftIndex(1);
    EXPECT_EQ(multiplied[1], 3 * 6);

    auto clone = multiplied.Clone();
    multiplier->Set("c", 10);
    EXPECT_EQ((*clone)[1], 180) << "a clone shares the source and the multiplier";
}

TEST(MultipliedSequence, UntypedChangeEventIsTheMultipliers) {
    auto source = std::make_shared<ListedInts>(std::vector<int32_t>{1, 2, 3}, Extrapolation::Clamp);
    auto multiplier = std::make_shared<Multiplier<int32_t>>();
    auto multiplied = MultipliedInts::Create(source, multiplier);
    int raised = 0;
    multiplied->OnChanged().AddBaseListener(Listener<>([&] { ++raised; }));
    multiplier->Set("x", 5);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ((*multiplied)[1], 10);

    // Loading gives the sequence a new, empty multiplier. The local pointer still holds the former
    // one, so setting y raises the old event without changing the value 2.
    multiplied->OnAfterLoad();
    EXPECT_EQ((*multiplied)[1], 2) << "factors never survive storage";
    multiplier->Set("y", 2);
    EXPECT_EQ(raised, 2) << "listeners stay on the former multiplier";
    EXPECT_EQ((*multiplied)[1], 2);
}
