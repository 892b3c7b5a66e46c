/*
 * Checks the group hierarchy of the module fixture: the comparison operators, the walks up and
 * down, the parameter lists gathered along them, the sort order and the dropping of cycles. Groups
 * are fetched by name and compared as pointers, so a group has to be one shared object however it
 * is reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/units/UnitsFixture.h"
#include "data/units/UnitsGroup.h"

namespace bw {
namespace {

using Groups = std::vector<const UnitsGroup*>;

class UnitsGroupTest : public test::UnitsFixture {
protected:
    // A fatal failure here keeps the test body from running, which matters because the bodies
    // dereference Group(...) unchecked and the sort test lists all four groups.
    void SetUp() override { ASSERT_EQ(UnitsGroups::All().size(), 4u); }
};

TEST_F(UnitsGroupTest, TheHierarchyRelationsAndWalks) {
    const UnitsGroup& guests = *Group("Guests");
    const UnitsGroup& vips = *Group("Vips");
    const UnitsGroup& staff = *Group("Staff");
    EXPECT_TRUE(vips <= guests);
    EXPECT_TRUE(vips < guests);
    // Do not turn one operator into the other by swapping the operands: vips <= guests holds, yet
    // guests >= vips does not.
    EXPECT_TRUE(vips >= guests) << "the same test as <=";
    EXPECT_FALSE(guests <= vips);
    EXPECT_FALSE(guests < vips);
    EXPECT_FALSE(guests >= vips);
    EXPECT_TRUE(guests <= guests);
    EXPECT_TRUE(guests >= guests);
    EXPECT_FALSE(guests < guests);
    EXPECT_FALSE(vips <= staff);
    // The free function takes a null first group and answers false, a question that cannot be put
    // to a member operator.
    EXPECT_FALSE(IsWithin(nullptr, &guests));

    // The flag decides whether the walk includes the group it starts from. Ascending lists the
    // nearest group first.
    EXPECT_EQ(guests.EnumerateAscending(true), Groups{&guests});
    EXPECT_TRUE(guests.EnumerateAscending(false).empty());
    EXPECT_EQ(vips.EnumerateAscending(true), (Groups{&vips, &guests}));
    EXPECT_EQ(guests.EnumerateDescending(true), (Groups{&guests, &vips}));
    EXPECT_EQ(vips.Supergroups(), Groups{&guests}) << "built once, however often the parent is enabled";

    EXPECT_EQ(guests.UnitParamIdsRecursive(),
              (std::vector<const ParamId*>{Param("Recovery"), Param("Hunger")}));
    // The ancestor's ids lead, Recovery and Hunger from Guests, followed by the three of Vips
    // itself.
    EXPECT_EQ(vips.UnitParamIdsRecursive(),
              (std::vector<const ParamId*>{Param("Recovery"), Param("Hunger"), Param("Hunger"),
                                           Param("Orphan"), Param("Comfort")}))
        << "an id named at two levels comes twice";
    EXPECT_TRUE(vips.IsGroupParamIdSelf(Param("Orphan")));
    EXPECT_FALSE(vips.IsGroupParamIdSelf(Param("Recovery")));

    EXPECT_EQ(vips.GetCapacityParamIds(true), std::vector<const ParamId*>{Param("BedsCapacity")})
        << "a group without its own capacity takes its ancestors'";
    EXPECT_EQ(vips.GetCountParamIds(true), std::vector<const ParamId*>{Param("Patients")});
    EXPECT_EQ(Group("Chefs")->GetCountParamIds(true),
              (std::vector<const ParamId*>{Param("Cooks"), Param("Staff")}));
}

TEST_F(UnitsGroupTest, SortingPutsGroupsBelowOthersFirstInAStrictWeakOrder) {
    Groups groups = UnitsGroups::All();
    // Reversing first makes the result depend on CompareTo and not on the order in which All
    // happens to list the groups.
    std::reverse(groups.begin(), groups.end());
    std::sort(groups.begin(), groups.end(),
              [](const UnitsGroup* a, const UnitsGroup* b) { return a->CompareTo(*b) < 0; });
    // Leaves first, by name (Chefs, Vips), then their parents (Guests, Staff).
    EXPECT_EQ(groups, (Groups{Group("Chefs"), Group("Vips"), Group("Guests"), Group("Staff")}));
    for (const UnitsGroup* a : groups) {
        EXPECT_EQ(a->CompareTo(*a), 0);
        for (const UnitsGroup* b : groups) {
            // std::sort has undefined behaviour without a strict weak order, so every pair is
            // compared both ways. The exact negation means the magnitudes have to agree too, not
            // just the signs.
            EXPECT_EQ(a->CompareTo(*b), -b->CompareTo(*a)) << a->Name() << " " << b->Name();
            if (*a < *b) {
                EXPECT_LT(a->CompareTo(*b), 0);
            }
        }
    }
}

TEST_F(UnitsGroupTest, ASubgroupThatWouldCloseACycleIsDropped) {
    // Ring is loaded before Link. Link ends up holding Ring, while Ring has lost Link.
    auto ring = assets.Load<UnitsGroup>("Game/Data/Units/Cycle/Ring");
    auto link = assets.Load<UnitsGroup>("Game/Data/Units/Cycle/Link");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UnitsGroup Ring: subgroup Link would close a cycle"));
    EXPECT_EQ(link->Height(), 1) << "every walk ends";
    EXPECT_EQ(link->EnumerateDescending(true), (Groups{link.get(), ring.get()}));
    EXPECT_TRUE(ring->Subgroups().empty());
}

}  // namespace
}  // namespace bw
