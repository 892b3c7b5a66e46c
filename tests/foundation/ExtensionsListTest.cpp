/*
 * Checks list helpers that visit, shuffle, pick from and search a container. Visiting is judged by
 * what reaches the log when a callback throws, and shuffling by counting the orders that come out
 * of many seeded runs. The search cases are a parameterised suite, with one more test for a
 * caller-supplied ordering.
 */
#include "foundation/ExtensionsList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/ScopedCapture.h"

namespace bw {
namespace {

using engine::LogLevel;

TEST(ExtensionsListTest, ForEachLogsAFailingElementAndGoesOn) {
    engine::ScopedCapture log;
    std::vector<int> seen;
    // The exception for 2 is caught per element, so 3 is still visited.
    ExtensionsList::ForEach(std::vector<int>{1, 2, 3}, [&](int value) {
        seen.push_back(value);
        if (value == 2) throw std::runtime_error("bad two");
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Exception);
    // rfind with position 0 tests for a prefix; whatever follows the newline is left open.
    EXPECT_EQ(entries[0].message.rfind(
                  "Exception 'std::runtime_error' occurred while iterating int 2 bad two\n", 0),
              0u);
    EXPECT_EQ(entries[0].context, "");
}

TEST(ExtensionsListTest, ShuffleMakesEveryOrderEquallyLikely) {
    // Drawing the partner from the whole list at every step makes 27 equally likely paths to 6 orders,
    // so some orders come 4/27 and others 5/27 of the time; an unbiased shuffle gives each 1/6.
    engine::Random::Seed(20240611);
    constexpr int runs = 60000;
    std::map<std::array<int, 3>, int> counts;
    for (int i = 0; i < runs; ++i) {
        // Each run starts from the same order, since shuffling the previous result again would
        // hide a bias.
        std::array<int, 3> order{0, 1, 2};
        ExtensionsList::Shuffle(order);
        ++counts[order];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // The expected count is 10000, give or take 1000. The biased shuffle would give about 8889
        // or 11111, both outside that band.
        EXPECT_NEAR(count, runs / 6, runs / 60) << order[0] << order[1] << order[2];
    }
}

TEST(ExtensionsListTest, ShuffleKeepsTheElements) {
    std::vector<int> empty;
    // Empty and one-element lists have nothing to swap and must come through unchanged.
    ExtensionsList::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    ExtensionsList::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ExtensionsList::Shuffle(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ExtensionsListTest, GetRandomOfEmptyIsTheEmptyValue) {
    // With nothing to pick, the result is a value-initialised element: a null pointer or an empty
    // string.
    EXPECT_EQ(ExtensionsList::GetRandom(std::vector<std::shared_ptr<int>>{}), nullptr);
    EXPECT_EQ(ExtensionsList::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(ExtensionsList::GetRandom(std::vector<int>{9}), 9);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct SearchCase {
    const char* name;
    std::vector<int> list;
    int item;
    int expected;
};

class BinarySearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(BinarySearchTest, FindsOrGivesTheComplementOfTheInsertionPoint) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(ExtensionsList::BinarySearch(c.list, c.item), c.expected);
}

// A miss returns the bitwise complement of the insertion index, which is negative even for index
// 0: ~0 is -1. For 4 in {1, 3, 5} the insertion index is 2, so the result is ~2, or -3, and
// applying ~ again gives back 2.
INSTANTIATE_TEST_SUITE_P(Cases, BinarySearchTest,
                         testing::Values(SearchCase{"BetweenElements", {1, 3, 5}, 4, ~2},
                                         SearchCase{"Found", {1, 3, 5}, 5, 2},
                                         SearchCase{"BeforeAll", {1, 3, 5}, 0, ~0},
                                         SearchCase{"AfterAll", {1, 3, 5}, 9, ~3},
                                         SearchCase{"Empty", {}, 1, ~0}),
                         [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST(ExtensionsListTest, BinarySearchUsesTheGivenOrdering) {
    const std::vector<int> descending{9, 5, 1};
    // A negative result puts a first: for 9 and 5 it is -4, so 9 precedes 5. The list must already
    // be sorted by this same ordering.
    auto reversed = [](int a, int b) { return b - a; };
    EXPECT_EQ(ExtensionsList::BinarySearch(descending, 5, reversed), 1);
    // 3 belongs between 5 and 1, at index 2.
    EXPECT_EQ(ExtensionsList::BinarySearch(descending, 3, reversed), ~2);
}

}  // namespace
}  // namespace bw
