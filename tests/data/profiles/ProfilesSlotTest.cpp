/*
 * Checks how a slot records owned profiles and how a checker built over that slot follows it. The
 * first test drives the slot alone and watches its event, its dirty flag and its two kinds of
 * ownership. The second puts a checker on the same slot and sees a location become complete as
 * profiles are added. Both start from the fixture's fresh slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/profiles/ProfilesAvailableChecker.h"
#include "data/profiles/ProfilesFixture.h"

namespace bw {
namespace {

class ProfilesSlotTest : public test::ProfilesFixture {
protected:
    std::shared_ptr<ParamsInfo> params = Params();
    ProfilesSlot slot;
};

TEST_F(ProfilesSlotTest, OwningIsOnceAndTold) {
    std::vector<const ProfileId*> told;
    slot.OnProfileOwned.AddListener([&told](const ProfileId* id) { told.push_back(id); });
    EXPECT_TRUE(slot.SetOwned(*Profile("Calm")));
    // Clears the flag so that the check two lines down speaks of the second SetOwned alone.
    slot.UnsetDirty(0);
    EXPECT_FALSE(slot.SetOwned(*Profile("Calm")));
    EXPECT_FALSE(slot.IsDirty(0)) << "owning again changes nothing";
    EXPECT_EQ(told, std::vector{Profile("Calm")});

    // Fear was not owned yet, so taking it away must leave the slot unmarked.
    slot.UnOwned(*Profile("Fear"));
    EXPECT_FALSE(slot.IsDirty(0));
    EXPECT_TRUE(slot.SetPermanentOwned(*Profile("Fear")));
    EXPECT_FALSE(slot.SetPermanentOwned(*Profile("Fear")));
    EXPECT_FALSE(slot.IsOwned(*Profile("Fear"))) << "for good is its own list";
    EXPECT_EQ(told.size(), 1u) << "no event for good";

    // Written straight into the stored names: the raw count becomes 2 while the resolved ids stay
    // at Calm alone.
    slot.OwnedProfiles.push_back("Vanished");
    EXPECT_EQ(slot.OwnedProfilesCount(), 2u);
    EXPECT_EQ(slot.OwnedProfileIds(), std::vector{Profile("Calm")}) << "a name of no profile is skipped";
    slot.UnOwned(*Profile("Calm"));
    EXPECT_TRUE(slot.OwnedProfileIds().empty());
}

TEST_F(ProfilesSlotTest, ALocationIsCompleteWhenEveryProfileOfItIsOwned) {
    auto profiles = Profiles();
    // Lives outside the block, because the listener holds a reference to it and the count is read
    // after the checker is gone.
    int owned = 0;
    {
        ProfilesAvailableChecker checker(*profiles, slot);
        checker.OnProfileOwned().AddListener([&owned] { ++owned; });
        EXPECT_FALSE(checker.IsAllResearchLocationCompleted(Location("Town")));
        slot.SetOwned(*Profile("Calm"));
        EXPECT_FALSE(checker.IsAllResearchLocationCompleted(Location("Town")));
        slot.SetOwned(*Profile("Fear"));
        EXPECT_TRUE(checker.IsAllResearchLocationCompleted(Location("Town")));
        EXPECT_EQ(owned, 2);
    }
    slot.SetOwned(*Profile("Gloom"));
    EXPECT_EQ(owned, 2) << "a checker that is gone listens no more";
    // With no profiles in the info there is nothing left to own, so Hill counts as complete.
    ProfilesInfo none({}, {}, {{"h"}});
    EXPECT_TRUE(ProfilesAvailableChecker(none, slot).IsAllResearchLocationCompleted(Location("Hill")));
}

}  // namespace
}  // namespace bw
