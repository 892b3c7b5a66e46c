/*
 * Pins down the values, indices, sums, shifts and storage of the arithmetic, listed and
 * single-value sequences. A listed sequence reads its own values inside the list and leaves
 * indices outside it to a head and a tail extrapolator. Those are fitted by OnBeforeStore or
 * OnAfterLoad, so tests of fitted ends go through one of them first. The storage tests send
 * sequences through JSON, with a type registry that SequenceTypes::Register has to fill
 * beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "framework/math/ArithmeticProgression.h"
#include "framework/sequences/ListedSequence.h"
#include "framework/sequences/MultipliedSequence.h"
#include "framework/sequences/SequenceTypes.h"
#include "framework/sequences/SingleValueSequence.h"

using namespace bw;

TEST(ArithmeticProgression, IntegerValuesIndicesAndSums) {
    ArithmeticInts ints(3, 2);
    struct Case {
        const char* name;
        int32_t actual;
        int32_t expected;
    };
    // The sequence is 3, 5, 7 and so on. The index of 8 is 2.5 cut to 2, and that of 2 is -0.5 cut
    // to 0. A sum between two indices leaves the end out: indices 1 and 2 give 5 + 7 = 12.
    const Case cases[] = {
        {"value at 0", ints[0], 3},
        {"value at 2", ints[2], 7},
        {"value at -1", ints[-1], 1},
        {"index of 8", ints.GetIndex(8), 2},
        {"index of 2 truncates", ints.GetIndex(2), 0},
        {"sum of 3", ints.Sum(3), 15},
        {"sum from 1 to the end index 3", ints.Sum(1, 3), 12},
        {"step 0 index", ArithmeticInts(4, 0).GetIndex(9), 0},
        {"wraps", ArithmeticInts(std::numeric_limits<int32_t>::max(), 1)[1],
         std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(ArithmeticProgression, FloatingIndices) {
    // Floating sequences round down where integer ones truncate, so the same -0.5 gives -1 here
    // and 0 above.
    EXPECT_EQ(ArithmeticDoubles(3, 2).GetIndex(2), -1) << "floor of -0.5";
    EXPECT_EQ(ArithmeticFloats(10, -2).GetIndex(5), 2);
    EXPECT_EQ(ArithmeticFloats(10, 0).GetIndex(5), 0);
    EXPECT_EQ(ArithmeticDoubles(0, 1e-300).GetIndex(1), 0)
        << "a double step below the smallest float is no step";
    // The quotient 1e30 does not fit an int32_t, so the index stops at the largest one.
    EXPECT_EQ(ArithmeticDoubles(0, 1e-30).GetIndex(1), std::numeric_limits<int32_t>::max()) << "saturates";
    EXPECT_EQ(ArithmeticDoubles(0, 1).GetIndex(std::nan("")), 0);
}

TEST(ArithmeticProgression, DirectionShiftScaleAndText) {
    ArithmeticDoubles doubles(0, 0);
    // The line runs through value 10 at index 2 and 20 at index 4: the step is 10 / 2 = 5 and the
    // base 10 - 2 * 5 = 0.
    doubles.SetDirection(2, 10, 4, 20);
    EXPECT_EQ(doubles.Base(), 0);
    EXPECT_EQ(doubles.Delta(), 5);

    // The step 10 / 3 is cut to 3, so index 3 reads 9 and misses the second given point.
    const ArithmeticInts ints(0, 0, 3, 10);
    EXPECT_EQ(ints.Delta(), 3);
    EXPECT_EQ(ints[3], 9);
    EXPECT_EQ(ArithmeticInts(5, 7, 5, 9).Delta(), 0) << "equal indices give no step";
    // The same equal indices divide 2 by 0 in floating point, which gives infinity instead of the
    // integer's guarded 0.
    EXPECT_TRUE(std::isinf(ArithmeticDoubles(5, 7.0, 5, 9.0).Delta()));

    EXPECT_EQ(ArithmeticDoubles(1, 0.5).ToString(), "1+0.5*N");

    ArithmeticDoubles shifted(1, 2);
    auto copy = shifted.Clone();
    EXPECT_EQ(&shifted.ShiftIndex(3), &shifted);
    EXPECT_EQ(shifted[3], 1) << "the new value at i is the old value at i - 3";
    // The index shift left -5 + 2*N. Adding 10 and doubling gives 10 + 4*N, so index 3 reads 22.
    shifted.Shift(10).Scale(2);
    EXPECT_EQ(shifted[3], 22);
    EXPECT_EQ((*copy)[3], 7) << "a clone keeps the former state";
}

TEST(ListedSequence, ExtrapolationAfterStoreAndLoad) {
    struct Case {
        const char* name;
        Extrapolation mode;
        int32_t index;
        double expected;
    };
    // Linear ends continue the nearest step: 20 - 10 = 10 before the list gives 0 at -1, and 40 -
    // 20 = 20 after it gives 60 and 80. Clamped ends repeat 10 or 40.
    const Case cases[] = {
        {"linear before", Extrapolation::Linear, -1, 0},    {"linear after", Extrapolation::Linear, 3, 60},
        {"linear far after", Extrapolation::Linear, 4, 80}, {"clamp before", Extrapolation::Clamp, -5, 10},
        {"clamp after", Extrapolation::Clamp, 7, 40},       {"inside", Extrapolation::Clamp, 1, 20},
    };
    for (const auto& c : cases) {
        ListedDoubles loaded({10, 20, 40}, c.mode);
        loaded.OnAfterLoad();
        EXPECT_EQ(loaded[c.index], c.expected) << c.name;
    }
    for (Extrapolation mode : {Extrapolation::Linear, Extrapolation::Clamp}) {
        const ListedDoubles fresh({10, 20, 40}, mode);
        EXPECT_EQ(fresh[-1], 0) << "constructed only: zero placeholders";
        EXPECT_EQ(fresh[3], 0);
    }
}

TEST(ListedSequence, IndicesAreListPositions) {
    ListedDoubles linear({10, 20, 40}, Extrapolation::Linear);
    ListedDoubles clamped({10, 20, 40}, Extrapolation::Clamp);
    ListedInts linearInts({10, 20, 40}, Extrapolation::Linear);
    // Storing fits the ends just as loading does, so either call prepares a sequence for the
    // lookups below.
    linear.OnBeforeStore();
    clamped.OnAfterLoad();
    linearInts.OnAfterLoad();
    EXPECT_EQ(linear.GetIndex(25), 1);
    EXPECT_EQ(linear.GetIndex(20), 1);
    // Past the end the fitted tail answers: 50 lies half a step of 20 beyond 40, rounded down to
    // position 2. The clamped list reports 0 for the same value, not its last position.
    EXPECT_EQ(linear.GetIndex(50), 2);
    EXPECT_EQ(clamped.GetIndex(50), 0);
    // Before the list the head's step of 10 gives -0.5, which rounds down to -1 for doubles and
    // truncates to 0 for integers.
    EXPECT_EQ(linear.GetIndex(5), -1);
    EXPECT_EQ(linearInts.GetIndex(5), 0);

    // After the shift index 5 reads the first value, but GetIndex does not add the offset back.
    linear.ShiftIndex(5);
    EXPECT_EQ(linear[5], 10);
    EXPECT_EQ(linear.GetIndex(20), 1) << "still a list position";
}

TEST(ListedSequence, EmptyAndSingleValueLists) {
    const ListedDoubles empty(std::vector<double>{}, Extrapolation::Linear);
    EXPECT_EQ(empty[-3], 0);
    EXPECT_EQ(empty[0], 0);
    EXPECT_EQ(empty.GetIndex(5), 0);

    // One value has no step to continue, so even the linear mode repeats it on both sides.
    ListedDoubles one({7}, Extrapolation::Linear);
    one.OnAfterLoad();
    EXPECT_EQ(one.GetIndex(100), 0);
    EXPECT_EQ(one[-2], 7);
    EXPECT_EQ(one[5], 7);
}

TEST(ListedSequence, SumsShiftScaleAndClones) {
    ListedInts ints({1, 2, 3, 4}, Extrapolation::Clamp);
    ints.OnAfterLoad();
    EXPECT_EQ(ints.Sum(3), 6);
    // The second argument is a count here, unlike the end index of the arithmetic sequences.
    EXPECT_EQ(ints.Sum(2, 4), 3 + 4 + 4 + 4) << "count values from the start, past the end";
    EXPECT_EQ(ints.Sum(0), 0);
    EXPECT_EQ(ints.Sum(-2), 0);

    auto copy = ints.Clone();
    // The last value becomes (4 + 10) * 2 = 28, yet the tail fitted earlier still answers 4 past
    // the end.
    ints.Shift(10).Scale(2);
    EXPECT_EQ(ints[0], 22);
    EXPECT_EQ(ints[9], 4) << "the extrapolators keep their fit until the next store or load";
    EXPECT_EQ((*copy)[0], 1);
    auto* listedCopy = dynamic_cast<ListedInts*>(copy.get());
    ASSERT_NE(listedCopy, nullptr);
    EXPECT_EQ(listedCopy->tail, ints.tail) << "a copy shares the extrapolators";
}

TEST(ListedSequence, MissingExtrapolatorIsLogged) {
    engine::ScopedCapture capture;
    ListedDoubles unknown({1, 2}, static_cast<Extrapolation>(1));
    EXPECT_EQ(unknown[-1], 1) << "falls back to the end value";
    EXPECT_EQ(unknown[5], 2);
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, "Cannot extrapolate head '' of double[2]");
    EXPECT_EQ(entries[1].message, "Cannot extrapolate tail '' of double[2]");

    ListedDoubles custom({1, 2}, Extrapolation::Clamp);
    // A listed sequence is a valid tail by type but cannot be fitted to the end values, so loading
    // logs one more entry that names its type.
    custom.tail = std::make_shared<ListedDoubles>(std::vector<double>{5}, Extrapolation::Clamp);
    custom.OnAfterLoad();
    ASSERT_EQ(capture->Entries().size(), 3u);
    EXPECT_EQ(capture->Entries()[2].message,
              "Cannot extrapolate tail 'bw::ListedSequence<double>' of double[2]");
}

TEST(SingleValueSequence, SameValueEverywhere) {
    SingleDoubles four(4);
    EXPECT_EQ(four.Sum(3), 12);
    // Three values from index 10 on, each 4, make 12: the second argument is a count.
    EXPECT_EQ(four.Sum(10, 3), 12);
    EXPECT_EQ(four.GetIndex(99), 0);
    EXPECT_EQ(four[-7], 4);
    // Shifting the index changes nothing in a constant sequence, and the order of the others
    // counts: (4 + 1) * 2 = 10.
    four.ShiftIndex(3).Shift(1).Scale(2);
    EXPECT_EQ(four[0], 10);
}

namespace bw {
namespace {

// A record that holds sequences through their interface, as configuration would.
struct Curves : engine::IReflected {
    std::shared_ptr<IDoubles> prices;
    std::shared_ptr<IInts> levels;
    void Fields(engine::FieldVisitor& v) override {
        v("prices", prices);
        v("levels", levels);
    }
};

TEST(SequenceStorage, SequencesAreStoredWithTheirKindsAndFitTheirEndsOnBothSides) {
    engine::TypeRegistry types;
    SequenceTypes::Register(types);
    Curves written;
    written.prices =
        std::make_shared<ListedDoubles>(std::initializer_list<double>{10, 20, 40}, Extrapolation::Linear);
    auto multiplied = std::make_shared<MultipliedInts>(std::make_shared<ArithmeticInts>(2, 3));
    // With this factor index 1 would read 10; the value 5 after loading shows that only the
    // source, 2 + 3*N, came back.
    multiplied->GetMultiplier()->Set("bonus", 2);
    written.levels = multiplied;
    // Writing goes through the interface pointers, so the registry supplies the kind names that
    // let the reader create the right classes again.
    const nlohmann::json json = engine::JsonWriter::Write(written, types);
    // Fitted before storing: the tail continues the last step.
    EXPECT_EQ(json["prices"]["$type"], "Game.Utils.ListedDoubles");
    EXPECT_EQ(json["prices"]["tail"]["$type"], "Game.Utils.ArithmeticDoubles");
    EXPECT_EQ(json["levels"]["source"],
              nlohmann::json::parse(R"({"$type": "Game.Utils.ArithmeticInts", "base": 2, "delta": 3})"));

    Curves loaded;
    engine::JsonReader::Read(json, loaded, types);
    ASSERT_NE(loaded.prices, nullptr);
    EXPECT_EQ((*loaded.prices)[-1], 0);
    EXPECT_EQ((*loaded.prices)[3], 60);
    EXPECT_EQ((*loaded.prices)[4], 80);
    // Factors never survive storage.
    ASSERT_NE(loaded.levels, nullptr);
    EXPECT_EQ((*loaded.levels)[1], 5);
}

TEST(SequenceStorage, AMultipliedSequenceStoredWithoutASourceIsLoadedOverZero) {
    engine::ScopedCapture log;
    engine::TypeRegistry types;
    SequenceTypes::Register(types);
    Curves loaded;
    // The JSON names the kind but gives no source. Loading still yields a usable sequence that
    // reads 0, and the problem is reported as an error in the log.
    engine::JsonReader::Read(nlohmann::json::parse(R"({"levels": {"$type": "Game.Utils.MultipliedInts"}})"),
                             loaded, types);
    ASSERT_NE(loaded.levels, nullptr);
    EXPECT_EQ((*loaded.levels)[3], 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "a multiplied sequence without a source"));
}

}  // namespace
}  // namespace bw
