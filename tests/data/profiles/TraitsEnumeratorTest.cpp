/*
 * Checks the enumerators that turn trait lists and trees into a set of trait ids. Enumerate draws
 * from the shared random generator, while EnumerateAll lists everything below a node without
 * choosing. One test pins exact picks to seeds, one measures how evenly they fall, and one
 * combines nodes into trees and tries empty lists.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "data/profiles/ProfilesFixture.h"
#include "engine/core/Random.h"

namespace bw {
namespace {

class TraitsEnumeratorTest : public test::ProfilesFixture {
protected:
    using Ids = ITraitsEnumerator::TraitIds;

    static std::unique_ptr<ITraitsEnumerator> Listed(Ids ids) {
        return std::make_unique<AllListedTraits>(std::move(ids));
    }
    // The children are unique pointers, which an initializer list could not hand over because it
    // copies, so they are moved in one by one.
    static TraitsEnumerators Children(std::unique_ptr<ITraitsEnumerator> a,
                                      std::unique_ptr<ITraitsEnumerator> b) {
        TraitsEnumerators children;
        children.push_back(std::move(a));
        children.push_back(std::move(b));
        return children;
    }

    const TraitId* quiet = Trait("Quiet");
    const TraitId* loud = Trait("Loud");
    const TraitId* pace = Trait("Pace");
    const TraitId* shake = Trait("Shake");
};

// The draws of a seeded generator: one uniform index for a single pick, a shuffled copy for more.
TEST_F(TraitsEnumeratorTest, SeededDrawsGiveTheExpectedPicks) {
    const AnyListedTraits one(1, {quiet, loud, pace});
    const AnyListedTraits two(2, {quiet, loud, pace});
    // The fixed child uses up no draw: under seed 1 the tree gives shake and then quiet.
    const AllTraits tree(
        Children(std::make_unique<OneTrait>(shake), std::make_unique<AnyListedTraits>(1, Ids{quiet, loud})));
    struct Case {
        uint64_t seed;
        Ids one;
        Ids two;
        Ids tree;
    };
    // Order counts in these lists: seed 3 must give pace before quiet, so a change in how the
    // generator is used shows up even when the same items are picked.
    const std::vector<Case> cases = {
        {1, {quiet}, {loud, pace}, {shake, quiet}},
        {2, {pace}, {quiet, loud}, {shake, loud}},
        {3, {loud}, {pace, quiet}, {shake, loud}},
        {4, {pace}, {loud, quiet}, {shake, loud}},
    };
    for (const Case& c : cases) {
        // Seeded again before each Enumerate, because all of them draw from one generator. Without
        // it the second result would depend on how many numbers the first had used.
        engine::Random::Seed(c.seed);
        const Ids gotOne = one.Enumerate();
        engine::Random::Seed(c.seed);
        const Ids gotTwo = two.Enumerate();
        engine::Random::Seed(c.seed);
        const Ids gotTree = tree.Enumerate();
        EXPECT_EQ(gotOne, c.one) << "seed " << c.seed;
        EXPECT_EQ(gotTwo, c.two) << "seed " << c.seed;
        EXPECT_EQ(gotTree, c.tree) << "seed " << c.seed;
    }
}

TEST_F(TraitsEnumeratorTest, RandomNodesPickDistinctItemsUniformly) {
    engine::Random::Seed(7);
    const AnyListedTraits two(2, {quiet, loud, pace});
    const AnyListedTraits one(1, {quiet, loud, pace});
    std::map<const TraitId*, int> counts;
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) {
        const Ids picked = two.Enumerate();
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0], picked[1]) << "one pick never repeats an item";
        const Ids single = one.Enumerate();
        ASSERT_EQ(single.size(), 1u);
        ++counts[single[0]];
    }
    // 3000 draws over three traits give about 1000 each, and 150 either way is allowed. The
    // standard deviation is near 26, so a uniform pick stays well inside, and the fixed seed makes
    // the outcome repeatable.
    for (const TraitId* id : {quiet, loud, pace})
        EXPECT_NEAR(counts[id], Draws / 3, Draws / 20) << id->Name();
    EXPECT_EQ(AnyListedTraits(2, {loud}).Enumerate(), Ids{loud}) << "fewer items than the count: all of them";
}

TEST_F(TraitsEnumeratorTest, TreesDrawThroughTheirChildrenAndListEverything) {
    engine::Random::Seed(11);
    // The count of 1 applies to children, not to traits: one of the two lists is chosen and comes
    // back whole, so a mix such as quiet with pace must not appear.
    const AnyTraits anyOfTwo(1, Children(Listed({quiet, loud}), Listed({pace, shake})));
    for (int i = 0; i < 20; ++i) {
        const Ids picked = anyOfTwo.Enumerate();
        EXPECT_TRUE(picked == (Ids{quiet, loud}) || picked == (Ids{pace, shake})) << "a whole child";
    }
    EXPECT_EQ(anyOfTwo.EnumerateAll(), (Ids{quiet, loud, pace, shake}));

    const AllTraits oneThenAny(
        Children(std::make_unique<OneTrait>(shake), std::make_unique<AnyListedTraits>(1, Ids{quiet, shake})));
    // The second child may draw shake as well, so only the size and the first item are certain.
    const Ids drawn = oneThenAny.Enumerate();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], shake) << "the One trait comes first";
    EXPECT_EQ(oneThenAny.EnumerateAll(), (Ids{shake, quiet, shake})) << "repeats are kept";

    // An empty list must give an empty result even when one item is asked for, as there is no
    // index to draw.
    EXPECT_TRUE(AnyListedTraits(1, {}).Enumerate().empty());
    EXPECT_TRUE(AnyListedTraits(2, {}).EnumerateAll().empty());
    EXPECT_TRUE(AnyTraits(1, {}).Enumerate().empty());
}

}  // namespace
}  // namespace bw
