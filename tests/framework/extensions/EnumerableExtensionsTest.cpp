#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/extensions/EnumerableExtensions.h"

using namespace bw;

namespace {

template <class R>
auto ToVector(R&& range) {
    std::vector<std::remove_cvref_t<std::ranges::range_reference_t<R>>> out;
    for (auto&& element : range) out.push_back(element);
    return out;
}

// A source that counts how often it is enumerated and how far it was read.
struct CountingSource {
    std::vector<int> items;
    int* enumerations;
    int* reads;

    struct Iterator {
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        const CountingSource* source = nullptr;
        size_t position = 0;
        int operator*() const {
            ++*source->reads;
            return source->items[position];
        }
        Iterator& operator++() {
            ++position;
            return *this;
        }
        void operator++(int) { ++position; }
        bool operator==(const Iterator& other) const { return position == other.position; }
    };
    Iterator begin() const {
        ++*enumerations;
        return Iterator{this, 0};
    }
    Iterator end() const { return Iterator{this, items.size()}; }
};

}  // namespace

TEST(SelectWhere, MapperWithoutResultsReadsTheWholeSource) {
    int enumerations = 0;
    int reads = 0;
    CountingSource source{{1, 2, 3, 4}, &enumerations, &reads};
    int calls = 0;
    auto none = SelectWhere(source, [&](int) -> std::optional<int> {
        ++calls;
        return std::nullopt;
    });
    EXPECT_EQ(calls, 0) << "nothing runs before the enumeration";
    EXPECT_TRUE(ToVector(none).empty());
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(reads, 4);
}

TEST(SelectWhere, ResultsOfValuesAndReferences) {
    const std::vector<int> numbers{1, 2, 3, 4, 5};
    auto evenHalves = SelectWhere(numbers, [](int n) -> std::optional<int> {
        if (n % 2 != 0) return std::nullopt;
        return n / 2;
    });
    EXPECT_EQ(ToVector(evenHalves), (std::vector<int>{1, 2}));

    // A reference result is an optional pointer into what the mapper looks up.
    std::map<int, std::string> names{{2, "two"}, {5, "five"}};
    auto named = SelectWhere(numbers, [&](int n) -> std::optional<const std::string*> {
        auto it = names.find(n);
        if (it == names.end()) return std::nullopt;
        return &it->second;
    });
    auto found = ToVector(named);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &names[2]);
    EXPECT_EQ(*found[1], "five");

    const std::vector<std::string> texts{"7", "x", "12"};
    auto parsed = SelectWhere(texts, [](const std::string& text) -> std::optional<int> {
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
        return std::stoi(text);
    });
    EXPECT_EQ(ToVector(parsed), (std::vector<int>{7, 12}));
}

TEST(SelectWhere, EachEnumerationMapsAgainAndStopsWithTheConsumer) {
    int enumerations = 0;
    int reads = 0;
    CountingSource source{{1, 2, 3, 4, 5, 6}, &enumerations, &reads};
    int calls = 0;
    auto doubled = SelectWhere(source, [&](int n) -> std::optional<int> {
        ++calls;
        return n * 2;
    });
    ToVector(doubled);
    ToVector(doubled);
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(enumerations, 2);

    calls = 0;
    auto firstTwo = ToVector(doubled | std::views::take(2));
    EXPECT_EQ(firstTwo, (std::vector<int>{2, 4}));
    EXPECT_EQ(calls, 3) << "results are produced one at a time: the consumer's last step looks for one more";
}

TEST(SelectWhere, EnumerationsInProgressAtOnceKeepTheirOwnPositions) {
    const std::vector<int> numbers{1, 2, 3};
    const auto tens = [](int n) -> std::optional<int> { return n * 10; };
    auto where = SelectWhere(numbers, tens);
    std::vector<std::pair<int, int>> pairs;
    for (const int& a : where)
        for (const int& b : where) pairs.emplace_back(a, b);
    ASSERT_EQ(pairs.size(), 9u);
    EXPECT_EQ(pairs[1], (std::pair{10, 20}));
    EXPECT_EQ(pairs[8], (std::pair{30, 30}));

    auto whileView = SelectWhile(numbers, tens);
    auto first = whileView.begin();
    auto second = whileView.begin();
    ++second;
    EXPECT_EQ(*first, 10);
    EXPECT_EQ(*second, 20);
}

TEST(SelectWhile, EndsAtTheFirstElementWithoutResult) {
    const std::vector<int> numbers{1, 2, 0, 4};
    std::vector<int> seen;
    auto untilZero = SelectWhile(numbers, [&](int n) -> std::optional<int> {
        seen.push_back(n);
        if (n == 0) return std::nullopt;
        return n * 10;
    });
    EXPECT_EQ(ToVector(untilZero), (std::vector<int>{10, 20}));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
}

TEST(Repeat, CountsTable) {
    const std::vector<std::string> ab{"a", "b"};
    struct Case {
        const char* name;
        int count;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"three passes", 3, {"a", "b", "a", "b", "a", "b"}},
        {"no pass", 0, {}},
        {"one pass", 1, {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ToVector(Repeat(ab, c.count)), c.expected) << c.name;
    EXPECT_EQ(ToVector(Repeat(ab) | std::views::take(5)),
              (std::vector<std::string>{"a", "b", "a", "b", "a"}));
}

TEST(Repeat, EndlessRepetitionOfAnEmptySourceEnds) {
    const std::vector<int> empty;
    EXPECT_TRUE(ToVector(Repeat(empty)).empty());
    EXPECT_TRUE(ToVector(Repeat(empty, 1000)).empty());

    // A lazy source that comes out empty ends the endless repetition too.
    const std::vector<int> numbers{1, 2, 3};
    auto nothing = SelectWhere(numbers, [](int) -> std::optional<int> { return std::nullopt; });
    EXPECT_TRUE(ToVector(Repeat(nothing)).empty());
}

TEST(Repeat, EveryPassReadsTheSourceAfresh) {
    std::vector<int> list{1, 2};
    std::vector<int> out;
    for (int value : Repeat(list, 3)) {
        out.push_back(value);
        if (out.size() == 2) list.push_back(9);  // changed between the first and the second pass
    }
    EXPECT_EQ(out, (std::vector<int>{1, 2, 1, 2, 9, 1, 2, 9}));

    int enumerations = 0;
    int reads = 0;
    CountingSource source{{4, 5}, &enumerations, &reads};
    ToVector(Repeat(source, 3));
    EXPECT_EQ(enumerations, 3);
    enumerations = 0;
    EXPECT_EQ(ToVector(Repeat(source) | std::views::take(2)), (std::vector<int>{4, 5}));
    EXPECT_EQ(enumerations, 1) << "no pass starts before its first element is asked for";
}

TEST(ArgMin, ReturnsTheFirstElementWithTheSmallestKey) {
    struct Item {
        std::string name;
        double key;
    };
    const std::vector<Item> items{{"x", 2}, {"y", 1}, {"z", 1}};
    int keyCalls = 0;
    EXPECT_EQ(ArgMin(items,
                     [&](const Item& item) {
                         ++keyCalls;
                         return item.key;
                     })
                  .name,
              "y");
    EXPECT_EQ(keyCalls, 3);
    EXPECT_EQ(ArgMin(std::vector<Item>{{"only", 5}}, [](const Item& i) { return i.key; }).name, "only");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Item> withNaN{{"a", -100}, {"b", nan}, {"c", nan}};
    EXPECT_EQ(ArgMin(withNaN, [](const Item& i) { return i.key; }).name, "b")
        << "NaN sorts below every number";

    const std::vector<std::string> words{"pear", "fig", "apple"};
    EXPECT_EQ(ArgMin(words, [](const std::string& w) { return w; }), "apple");
}

TEST(ArgMin, EmptySequenceFails) {
    const std::vector<int> empty;
    try {
        ArgMin(empty, [](int n) { return n; });
        FAIL() << "expected an error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Enumerable is empty.");
    }
}

TEST(Randomize, EveryEnumerationIsAFullPermutation) {
    engine::Random::Seed(42);
    EXPECT_TRUE(ToVector(Randomize(std::vector<int>{})).empty());
    EXPECT_EQ(ToVector(Randomize(std::vector<int>{7})), (std::vector<int>{7}));

    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = Randomize(source);
    auto first = ToVector(shuffled);
    bool differed = false;
    for (int i = 0; i < 20; ++i) {
        auto next = ToVector(shuffled);
        auto sorted = next;
        std::ranges::sort(sorted);
        EXPECT_EQ(sorted, source);
        differed = differed || next != first;
    }
    EXPECT_TRUE(differed);
}

TEST(Randomize, OrdersAreUniform) {
    // 6000 shuffles of three elements: each of the six orders is expected 1000 times with a standard
    // deviation of about 29, so the bound of 850..1150 (over 5 deviations) holds for any fair shuffle;
    // the seed makes the run reproducible.
    engine::Random::Seed(2024);
    const std::vector<int> source{0, 1, 2};
    auto shuffled = Randomize(source);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[ToVector(shuffled)];
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}
