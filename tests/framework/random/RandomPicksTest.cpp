/*
 * Checks how a Randomizer chooses from a list of outcomes and how the distributions answer for
 * outcomes they know and do not know. A list goes into a ProbalityDistribution, and both go into a
 * Randomizer; PickAt then takes a given position on the wheel, while Pick draws its own. Bad input
 * shows up as a fallback value and a log line, so most tests hold a ScopedCapture and check both.
 * Outcomes come in two forms, shared pointers and plain value records, because the two differ in
 * how they are matched and in what an empty list gives.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/ScopedCapture.h"
#include "framework/random/DistributionUtility.h"
#include "framework/random/ProbalityDistribution.h"
#include "framework/random/Randomizer.h"
#include "framework/random/SimplePartialDistribution.h"
#include "framework/random/UniformDistribution.h"

using namespace bw;

namespace rewards {

// Has no equality of its own and is passed around as GiftRef, so two gifts with the same name and
// probability are still different outcomes.
struct Gift final : IProbable {
    std::string name;
    float probability;
    Gift(std::string name, float probability) : name(std::move(name)), probability(probability) {}
    float Probability() const override { return probability; }
};
using GiftRef = std::shared_ptr<Gift>;

// The location-event form: a value record matched field by field.
struct EventChance final : IProbable {
    float probability = 0.0f;
    bool enable = false;
    EventChance() = default;
    EventChance(float probability, bool enable) : probability(probability), enable(enable) {}
    float Probability() const override { return probability; }
    // The floats are compared exactly, which works here because a lookup uses the same literal as
    // the stored record. Both fields count: (0.3, true) and (0.3, false) are different outcomes.
    bool operator==(const EventChance& other) const {
        return probability == other.probability && enable == other.enable;
    }
};

}  // namespace rewards

using namespace rewards;

namespace {

std::vector<GiftRef> MakeGifts(std::initializer_list<float> probabilities) {
    std::vector<GiftRef> gifts;
    for (float p : probabilities) {
        // The size is read before the push, so it is the index of the new gift: the first is "g0",
        // the second "g1".
        std::string name = std::to_string(gifts.size());
        name.insert(name.begin(), 'g');
        gifts.push_back(std::make_shared<Gift>(std::move(name), p));
    }
    return gifts;
}

}  // namespace

TEST(Randomizer, RoulettePositionsTable) {
    const auto gifts = MakeGifts({0.2f, 0.3f, 0.5f});
    const ProbalityDistribution<GiftRef> distribution(gifts);
    const Randomizer<GiftRef> randomizer(gifts, distribution);
    struct Case {
        const char* name;
        float r;
        size_t expected;
    };
    // The running totals of 0.2, 0.3 and 0.5 are 0.2, 0.5 and 1.0. A slice includes its lower
    // bound and excludes its upper one: 0.25 lies between 0.2 and 0.5 and gives index 1, and 0.2
    // itself already belongs to index 1.
    const Case cases[] = {
        {"inside the second", 0.25f, 1}, {"on a running boundary moves on", 0.2f, 1},
        {"inside the first", 0.1f, 0},   {"zero", 0.0f, 0},
        {"near the end", 0.99f, 2},
    };
    engine::ScopedCapture capture;
    for (const auto& c : cases) EXPECT_EQ(randomizer.PickAt(c.r), gifts[c.expected]) << c.name;
    // The probabilities add up to 1 and every position lies below that, so the logged fallback
    // must not be used.
    EXPECT_TRUE(capture->Entries().empty());
}

TEST(Randomizer, UnnormalizedSamplesLogAndReturnTheMostProbable) {
    engine::ScopedCapture capture;
    // The total is only 0.5, so 0.9 lies past the last slice and the pick falls back to the
    // greatest probability, 0.3 at index 1.
    const auto short_ = MakeGifts({0.2f, 0.3f});
    const ProbalityDistribution<GiftRef> shortDistribution(short_);
    EXPECT_EQ(Randomizer<GiftRef>(short_, shortDistribution).PickAt(0.9f), short_[1]);

    // These do add up to 1, but a position of exactly 1.0 is not below the last boundary, so this
    // pick takes the logged fallback too.
    const auto halves = MakeGifts({0.5f, 0.5f});
    const ProbalityDistribution<GiftRef> halvesDistribution(halves);
    EXPECT_EQ(Randomizer<GiftRef>(halves, halvesDistribution).PickAt(1.0f), halves[0])
        << "first of equal maxima";

    // With no outcomes there is nothing to fall back to: the pointer form gives null, the record
    // form a default record. Both still log.
    const std::vector<GiftRef> empty;
    const ProbalityDistribution<GiftRef> emptyDistribution(empty);
    EXPECT_EQ(Randomizer<GiftRef>(empty, emptyDistribution).Pick(), nullptr);

    const std::vector<EventChance> noChances;
    const ProbalityDistribution<EventChance> noChancesDistribution(noChances);
    EXPECT_EQ(Randomizer<EventChance>(noChances, noChancesDistribution).Pick(), EventChance(0.0f, false));

    // Four picks, one entry each, in the order of the calls. The last one came from the record
    // form, hence the other type name.
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[0].message, "Total probability of all rewards::Gift[] is not normalized");
    EXPECT_EQ(entries[3].message, "Total probability of all rewards::EventChance[] is not normalized");
}

TEST(Randomizer, SeededPicksFollowTheProbabilities) {
    // 20000 picks: the expected counts are 4000, 6000 and 10000 with standard deviations of at most 71;
    // bounds of ±500 are over seven deviations away, and the seed fixes the run.
    engine::Random::Seed(99);
    // The third slice has no width, running from 0.5 to 0.5, so no draw can land in it.
    const auto gifts = MakeGifts({0.2f, 0.3f, 0.0f, 0.5f});
    const ProbalityDistribution<GiftRef> distribution(gifts);
    const Randomizer<GiftRef> randomizer(gifts, distribution);
    // Keyed by pointer, so each gift has its own count. Reading a gift that was never picked
    // inserts a zero, which is what the check on the third one compares.
    std::map<GiftRef, int> counts;
    engine::ScopedCapture capture;
    for (int i = 0; i < 20000; ++i) ++counts[randomizer.Pick()];
    EXPECT_NEAR(counts[gifts[0]], 4000, 500);
    EXPECT_NEAR(counts[gifts[1]], 6000, 500);
    EXPECT_EQ(counts[gifts[2]], 0) << "probability 0 is never picked";
    EXPECT_NEAR(counts[gifts[3]], 10000, 500);
    // A draw at the very top of the wheel may log, so the log need not be empty; it may just hold
    // nothing but this message.
    for (const auto& entry : capture->Entries())
        EXPECT_NE(entry.message.find("not normalized"), std::string::npos);
}

TEST(Randomizer, LocationEventFormAtTheExtremes) {
    engine::Random::Seed(5);
    engine::ScopedCapture capture;
    for (float p : {0.0f, 1.0f}) {
        // With p = 1 the outcome of probability 0 comes first, so r = 0 sits on the boundary of an
        // empty slice and must move on to the second outcome. With p = 0 the empty slice is the
        // last.
        const std::vector<EventChance> chances{{1.0f - p, false}, {p, true}};
        const ProbalityDistribution<EventChance> distribution(chances);
        const Randomizer<EventChance> randomizer(chances, distribution);
        for (float r : {0.0f, 0.5f, 0.999f})
            EXPECT_EQ(randomizer.PickAt(r).enable, p == 1.0f) << p << " at " << r;
        for (int i = 0; i < 200; ++i) {
            // Only r = 1 exactly falls off the wheel; it then yields the probability-1 outcome as well.
            EXPECT_EQ(randomizer.Pick().enable, p == 1.0f);
        }
    }
}

TEST(ProbalityDistribution, UnknownOutcomesHaveProbabilityZero) {
    engine::ScopedCapture capture;
    const auto gifts = MakeGifts({0.4f});
    const ProbalityDistribution<GiftRef> gifted(gifts);
    // This gift equals the stored one in both fields but is another object. The failed lookup
    // gives 0 and logs the one entry expected below.
    EXPECT_EQ(gifted.GetProbability(std::make_shared<Gift>("g0", 0.4f)), 0.0f) << "objects match by identity";
    EXPECT_EQ(gifted.GetProbability(gifts[0]), 0.4f);

    const std::vector<EventChance> chances{{0.3f, true}};
    const ProbalityDistribution<EventChance> chanced(chances);
    EXPECT_EQ(chanced.GetProbability(EventChance(0.3f, true)), 0.3f);
    EXPECT_EQ(chanced.GetProbability(EventChance(0.3f, false)), 0.0f);

    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 1u) << "a value record that is not found stays silent";
    EXPECT_EQ(entries[0].message, "Not found probability");
}

TEST(UniformDistribution, SameProbabilityForAnyOutcome) {
    // Built from a count alone, so it cannot tell a sampled outcome from another: 1 / 4 = 0.25 for
    // both.
    const UniformDistribution<std::string> uniform(4);
    EXPECT_EQ(uniform.GetProbability("a"), 0.25f);
    EXPECT_EQ(uniform.GetProbability("never sampled"), 0.25f);
}

TEST(DistributionUtility, RefillsTheUndistributedOutcomes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, float>> known;
        std::vector<std::string> sample;
        int sampleSize;  // 0: the sample's count
        std::vector<std::pair<std::string, float>> expected;
        bool logsError;
    };
    // What the known outcomes leave is divided among the others. In the first case 1 - 0.5 = 0.5
    // goes to "b" and "c", 0.25 each. In the second 0.7 + 0.6 = 1.3 leaves nothing, so "c" gets 0
    // instead of a negative share, and "a" keeps its 0.7.
    const Case cases[] = {
        {"remainder shared",
         {{"a", 0.5f}},
         {"a", "b", "c"},
         0,
         {{"a", 0.5f}, {"b", 0.25f}, {"c", 0.25f}},
         false},
        {"over one", {{"a", 0.7f}, {"b", 0.6f}}, {"a", "b", "c"}, 0, {{"a", 0.7f}, {"c", 0.0f}}, true},
        {"all known", {{"a", 0.5f}, {"b", 0.5f}}, {"a", "b"}, 0, {{"z", 0.0f}}, false},
        {"explicit size", {{"a", 0.5f}}, {"a", "b"}, 4, {{"b", 0.5f / 3.0f}}, false},
    };
    for (const auto& c : cases) {
        engine::ScopedCapture capture;
        SimplePartialDistribution<std::string> partial;
        for (const auto& [outcome, p] : c.known) partial.density.push_back({outcome, p});
        // An explicit size replaces the sample's count in the division: with 4 outcomes and one
        // known, "b" gets 0.5 / 3, although the sample names no others.
        const auto distribution = c.sampleSize == 0
                                      ? DistributionUtility::ToDistribution(partial, c.sample)
                                      : DistributionUtility::ToDistribution(partial, c.sample, c.sampleSize);
        for (const auto& [outcome, p] : c.expected)
            EXPECT_FLOAT_EQ(distribution->GetProbability(outcome), p) << c.name;
        const auto entries = capture->Entries();
        ASSERT_EQ(entries.size(), c.logsError ? 1u : 0u) << c.name;
        // The type name is checked only up to "std::", since standard libraries spell the full
        // name of std::string differently. The 3 in brackets is the number of outcomes in the
        // sample.
        if (c.logsError) {
            EXPECT_TRUE(entries[0].message.starts_with("Partial probability of std::")) << entries[0].message;
            EXPECT_TRUE(entries[0].message.ends_with("[3] is greater than 1")) << entries[0].message;
        }
    }
    // Starts at 1 so that the check below shows a failed lookup writing 0 instead of leaving the
    // variable alone.
    float p = 1.0f;
    SimplePartialDistribution<std::string> empty;
    EXPECT_FALSE(empty.TryGetProbability("a", p));
    EXPECT_EQ(p, 0.0f);
}
