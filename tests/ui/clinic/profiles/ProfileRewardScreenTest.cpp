#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/trade/TradeButton.h"
#include "data/profiles/ProfilesSlot.h"
#include "ui/clinic/profiles/CompleteProfileResearchModal.h"
#include "ui/clinic/profiles/ProfileOffersFixture.h"
#include "ui/clinic/profiles/ProfileUI.h"
#include "ui/clinic/profiles/ResearchNewProfileCompleteUI.h"

namespace bw {
namespace {

class ProfileRewardScreenTest : public test::ProfileOffersFixture {
protected:
    ProfileRewardScreenTest() : ProfileOffersFixture(nullptr, 1) {}
};

// The offer names the first available profile the clinic offers, once; once it is owned, the next one that
// becomes available.
TEST_F(ProfileRewardScreenTest, TheOfferAnnouncesEachNewlyAvailableProfileOnce) {
    Cards(3);
    Start();
    const OfferInfo* offer = nullptr;
    ASSERT_TRUE(Validator().TryGet(offer)) << Errors();
    EXPECT_EQ(Validator().OfferName(), "Insomnia") << "it needs no room";
    ASSERT_NE(Open(), nullptr) << Errors();
    Validator().SaveImpression();
    PressBack();
    frames.RunFor(0.5);
    EXPECT_TRUE(profilesSlot.IsOwned(*test::ProfileOffersFixture::Profile("Insomnia")));
    EXPECT_FALSE(Validator().TryGet(offer)) << "Anxiety waits for its room";
    profileLocations.OwnModules();
    ASSERT_TRUE(Validator().TryGet(offer));
    EXPECT_EQ(Validator().OfferName(), "Anxiety");
    Validator().SaveImpression();
    EXPECT_FALSE(Validator().TryGet(offer)) << "Anxiety is announced once; Melancholy is not offered here";
}

// Kind 3 with no income of its own pays the base soft money, and its video adds the crystal bonus and
// closes the screen; both are earned from the card's source, and the screen reports a bonus bought.
TEST_F(ProfileRewardScreenTest, TheVideoAddsTheCrystalBonusToTheSoftMoneyReward) {
    Cards(3, true, 12);
    Start();
    ASSERT_NE(Open(), nullptr) << Errors();
    EXPECT_EQ(RewardText(), "<style=Soft><color=#FFD54F> 500</color></style>");
    const auto* summary = Screen()->Object().GetComponentInChildren<ProfileUI>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->TraitIcons().size(), 3u) << "Insomnia's traits";
    ASSERT_NE(Video(), nullptr) << "kind 3 shows the video";
    const double soft = Soft();
    const double crystals = Crystals();
    Video()->OnTraded().Raise(Video()->Money(), true);
    frames.RunFor(0.5);
    EXPECT_EQ(Screen(), nullptr) << "the bonus closes the screen";
    EXPECT_DOUBLE_EQ(Soft(), soft + 500);
    EXPECT_DOUBLE_EQ(Crystals(), crystals + 12);
    EXPECT_TRUE(profilesSlot.IsOwned(*test::ProfileOffersFixture::Profile("Insomnia")));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                                "Pop_Up_Offer State=Shown TypeName=OpenProfile OfferName=Insomnia",
                                "Pop_Up_Offer State=Accepted TypeName=OpenProfile OfferName=Insomnia"}));
}

// Kinds without a video and a failed video: closing pays the crystals (the card's, else the base) once and
// owns the profile; a profile the remote cards leave out pays as kind 0.
TEST_F(ProfileRewardScreenTest, ClosingPaysTheCrystalsOnceWhateverTheVideoDid) {
    struct Case {
        const char* name;
        int type;
        bool card;
        bool videoShown;
        bool failedVideo;
    };
    Start();
    for (const Case& c :
         {Case{"kind 2", 2, true, false, false}, Case{"kind 0, failed video", 0, true, true, true},
          Case{"no card", 0, false, true, false}}) {
        SCOPED_TRACE(c.name);
        Cards(c.type, c.card);
        ASSERT_NE(Show(), nullptr) << Errors();
        EXPECT_EQ(Video() != nullptr, c.videoShown);
        EXPECT_EQ(RewardText(), "<style=Hard><color=#8FD3FF> 5</color></style>");
        if (c.failedVideo) {
            Video()->OnTraded().Raise(Video()->Money(), false);
            frames.RunFor(0.5);
            EXPECT_NE(Screen(), nullptr) << "a failed video changes nothing";
        }
        const double crystals = Crystals();
        // Closed by the claim button or by the back key.
        if (c.failedVideo) {
            PressBack();
        } else {
            ASSERT_TRUE(Tap("Claim"));
        }
        frames.RunFor(0.5);
        EXPECT_EQ(Screen(), nullptr);
        EXPECT_DOUBLE_EQ(Crystals(), crystals + 5);
        EXPECT_TRUE(profilesSlot.IsOwned(*test::ProfileOffersFixture::Profile("Insomnia")));
        EXPECT_EQ(TakeEvents().back(), "Pop_Up_Offer State=Closed TypeName=OpenProfile OfferName=Insomnia");
        frames.RunFor(0.5);
        EXPECT_DOUBLE_EQ(Crystals(), crystals + 5) << "paid once";
    }
}

}  // namespace
}  // namespace bw
