/*
 * Feeds JSON text to a reward record under its key and checks what the record then holds. Readable
 * text replaces the cards and base amounts; blank, malformed or foreign text leaves the built-in
 * ones. Cards are then looked up by profile and priced through the record, which supplies the base
 * amount when a card has none.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/profiles/ProfilesFixture.h"
#include "data/profiles/RemoteProfilesRewardInfo.h"

namespace bw {
namespace {

class RemoteProfilesRewardInfoTest : public test::ProfilesFixture {
protected:
    // The base income of 100 and the single Calm card are the marks by which the second test sees
    // that a failed read changed nothing.
    RemoteProfilesRewardInfo rewards{
        "profiles_reward", ProfilesRewardInfo(100, 3, {ProfileRewardInfo(Profile("Calm"), 1, 0, 0)})};
};

TEST_F(RemoteProfilesRewardInfoTest, CardsPayTheirKindAndFallBackToTheBaseAmount) {
    // Member names are spelt in mixed case on purpose: "cardreward", "BASECRYSTALSREWARD" and "ID"
    // must still be found.
    rewards.FetchData("profiles_reward", R"({"cardreward": {"baseIncomeReward": 40, "BASECRYSTALSREWARD": 7,
        "Card": [{"ID": "Fear", "typeReward": 3, "incomeReward": 0},
                 {"id": "Gloom", "TypeReward": 2, "crystalsReward": 15},
                 {"id": "Calm", "typeReward": 4},
                 {"id": "Nobody", "typeReward": 1, "incomeReward": 9},
                 {"id": "Fear", "typeReward": 2, "crystalsReward": 99}]}})");
    const ProfilesRewardInfo& info = rewards.ProfilesRewardInfo();
    struct Case {
        const char* profile;
        bool soft;
        float amount;
    };
    // Fear has income 0 and takes the base 40, Gloom keeps its own 15, and Calm names no amount
    // and takes the base 7. The later Fear card with 99 is passed over.
    for (const Case& c : {Case{"Fear", true, 40}, Case{"Gloom", false, 15}, Case{"Calm", false, 7}}) {
        const ProfileRewardInfo* card = nullptr;
        ASSERT_TRUE(info.TryGetProfileReward(Profile(c.profile), card)) << c.profile;
        EXPECT_EQ(card->PaysSoftMoney(), c.soft) << c.profile;
        EXPECT_FLOAT_EQ(info.Amount(*card), c.amount) << c.profile << ": the first card of the profile";
    }
    ASSERT_EQ(info.Card().size(), 5u) << "a card naming no profile stays in the list";
    EXPECT_EQ(info.Card()[3].Id(), nullptr);
    const ProfileRewardInfo* none = nullptr;
    EXPECT_FALSE(info.TryGetProfileReward(nullptr, none)) << "and is never found";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Not found  profiles Nobody"));
}

TEST_F(RemoteProfilesRewardInfoTest, ValuesThatCannotBeReadKeepTheRecordAndReturn) {
    for (const std::string value : {"", "  ", R"({"Other": 1})", R"({"CardReward": 5})", "{not json",
                                    R"({"CardReward": {"BaseIncomeReward": "many"}})", "[1, 2]"}) {
        EXPECT_NO_THROW(rewards.FetchData("profiles_reward", value)) << value;
        EXPECT_FLOAT_EQ(rewards.ProfilesRewardInfo().BaseIncomeReward(), 100) << value;
        EXPECT_EQ(rewards.ProfilesRewardInfo().Card().size(), 1u) << value;
    }
    // The log is not cleared in the loop, so the counts cover all seven values: three parse but
    // hold no such object, two fail to parse or convert, and the two blank ones log neither
    // message.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning, "has no \"CardReward\" object"), 3u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "cannot be read"), 2u);
    rewards.FetchData("another_key", R"({"CardReward": {"BaseIncomeReward": 1}})");
    EXPECT_FLOAT_EQ(rewards.ProfilesRewardInfo().BaseIncomeReward(), 100) << "another key's value";
}

}  // namespace
}  // namespace bw
