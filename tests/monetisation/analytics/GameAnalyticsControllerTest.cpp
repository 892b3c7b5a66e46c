#include "monetisation/analytics/GameAnalyticsController.h"

#include "data/profiles/ProfileIds.h"
#include "data/profiles/ProfileTypes.h"
#include "engine/reflect/JsonReader.h"
#include "logic/minigame/MetaGamesController.h"
#include "logic/profiles/ProfileAvailability.h"
#include "logic/startup/LocationScopeFixture.h"
#include "monetisation/analytics/GameAnalyticsRun.h"
#include "sdk/ads/AdmobNetwork.h"

namespace bw {
namespace {

using GameAnalyticsControllerTest = test::GameAnalyticsRun;
using Strings = std::vector<std::string>;

// The first location is the last owned at the start; a listed location owned later is reported to
// Amplitude and Morvalith, then Firebase, and becomes the last owned.
TEST_F(GameAnalyticsControllerTest, AListedLocationOwnedIsReportedAndBecomesTheLastOwned) {
    Start();
    EXPECT_EQ(Last("m_location_owned_last"), "\"Town\"");
    const size_t mark = Mark();
    locationsController.Own(Location("Hill"));
    EXPECT_EQ(Events(mark),
              (Strings{R"(location_owned {"name":"Hill"} 0)", R"(location_owned {"name":"Hill"} 10)",
                       R"(Location_Open {"ID":"Hill"} 8)"}));
    EXPECT_EQ(Last("m_location_owned_last"), "\"Hill\"");
}

// A location that is not listed is owned silently and leaves the last owned alone; disowned, its visits
// start over.
TEST_F(GameAnalyticsControllerTest, AnUnlistedLocationIsOwnedSilentlyAndItsVisitsEndWithIt) {
    const nlohmann::json change = {{"isListed", false}};
    engine::JsonReader unlisted(change, engine::TypeRegistry::Shared());
    Record("Hill")->Fields(unlisted);
    ASSERT_FALSE(Record("Hill")->IsListed());
    Start();
    const size_t mark = Mark();
    locationsController.Own(Location("Hill"));
    EXPECT_TRUE(Events(mark).empty());
    EXPECT_EQ(Last("m_location_owned_last"), "\"Town\"");
    Owned("Hill").FinishRegistration();
    EXPECT_EQ(preferences.GetInt("Hill", -1), 1);
    locationsController.Disavow(Location("Hill"));
    EXPECT_EQ(preferences.GetInt("Hill", -1), 0);
}

// A lesson's start and its first finish, with the skips as an integer under the key "skips="; the
// completion goes out before the Firebase end, and a second finish sends nothing.
TEST_F(GameAnalyticsControllerTest, ALessonReportsItsStartAndItsFirstFinish) {
    Start();
    const size_t mark = Mark();
    auto handle = tutorial.TryStart("Intro");
    tutorial.Start("Intro");
    tutorial.Finish(handle, 2);
    tutorial.Finish(handle, 2);
    EXPECT_EQ(Events(mark), (Strings{R"(Tutorial {"ID":"Intro","State":"Start"} 8)",
                                     R"(tutorial_complete {"scenario":"Intro","skips=":2} 0)",
                                     R"(tutorial_complete {"scenario":"Intro","skips=":2} 10)",
                                     R"(Tutorial {"ID":"Intro","State":"End"} 8)"}));
}

// Every ad shown is reported before and after; a rewarded video placed at the bank names whether the
// clinic earns, an interstitial keeps its placement.
TEST_F(GameAnalyticsControllerTest, EveryAdShownIsReportedAndTheBankPlacementTellsTheIncome) {
    Start();
    IParam& income = ParamOf(Owned("Town").RootModule(), "MoneyGeneration");
    struct Case {
        const char* name;
        double income;
        std::function<void()> raise;
        const char* event;
    } cases[] = {
        {"rewarded shown, earning", 6, [&] { ads->OnRewardedVideoWillShow().Raise("Bank"); },
         R"(Ads_Shown {"Type":"Rewarded","Placement":"BankIncome","State":"Shown"} 8)"},
        {"rewarded watched, no income", 0, [&] { ads->OnRewardedVideoShowed().Raise("Bank", true); },
         R"(Ads_Shown {"Type":"Rewarded","Placement":"BankNegativeIncome","State":"Finished"} 8)"},
        {"rewarded skipped", 0, [&] { ads->OnRewardedVideoShowed().Raise("Shop", false); },
         R"(Ads_Shown {"Type":"Rewarded","Placement":"Shop","State":"Skipped"} 8)"},
        {"interstitial shown", 0, [&] { ads->OnInterstitialWillShow().Raise("Bank"); },
         R"(Ads_Shown {"Type":"Interstitial","Placement":"Bank","State":"Shown"} 8)"},
        {"interstitial closed", 6, [&] { ads->OnInterstitialShowed().Raise("Bank"); },
         R"(Ads_Shown {"Type":"Interstitial","Placement":"Bank","State":"Finished"} 8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        income.SetValue(c.income);
        const size_t mark = Mark();
        c.raise();
        EXPECT_EQ(Events(mark), Strings{c.event});
    }
}

// A change of a profile's availability counts the available and owned profiles; one owned opens its card.
TEST_F(GameAnalyticsControllerTest, AProfileOwnedOpensItsCard) {
    ProfileTypes::Register(engine::TypeRegistry::Shared());
    auto profiles = assets.Load<ProfilesInfo>("Game/Data/Profiles/ProfilesInfo");
    ProfilesSlot profilesSlot;
    test::TownOnly town(Location("Town"));
    RemoteBalanceKeysInfo noKeys{std::vector<KeyInfo>{}};
    ProfilesAvailabilityController availability{*profiles, profilesSlot, town, noKeys};
    Start(&availability);
    const ProfileId* calm = nullptr;
    ASSERT_TRUE(ProfileIds::TryGet("Calm", calm));
    const size_t mark = Mark();
    availability.SetOwned(*calm);
    EXPECT_EQ(Events(mark), Strings{R"(Card_Open {"ID":"Calm"} 8)"});
    EXPECT_EQ(Last("m_profiles_owned"), "1");
    EXPECT_EQ(Last("m_profiles_available"),
              std::to_string(availability.AvailableProfilesCount() + availability.OwnedProfilesCount()));
}

// The mini-game's level starts and completions are counted; the number of the next level to play is set
// when the analytics begin and after every completion, a replayed level keeping it.
TEST_F(GameAnalyticsControllerTest, TheMiniGameCountsItsLevels) {
    MetaGamesSlot metaSlot;
    MetaGamesController metaGames{metaSlot};
    Start();
    analytics->ListenMetaGames(metaGames);
    EXPECT_EQ(Last("m_levels_unlocked"), "1");
    for (int run = 0; run < 2; ++run) {
        metaGames.SetMetaGameData("hypnotherapy_meta", "Town", "hypno_level_1", nullptr);
        metaGames.CompleteLevel();
    }
    metaGames.SetMetaGameData("hypnotherapy_meta", "Town", "hypno_level_2", nullptr);
    EXPECT_EQ(Last("m_levels_started"), "3");
    EXPECT_EQ(Last("m_levels_completed"), "2");
    EXPECT_EQ(Values("m_levels_unlocked"), (Strings{"1", "2", "2"}));
    analytics.reset();
}

// A paid impression of the first ad network reaches Firebase with its revenue in micros as a 64-bit
// integer; the ad format is not sent.
TEST_F(GameAnalyticsControllerTest, APaidImpressionIsReportedInMicros) {
    Start();
    const size_t mark = Mark();
    // Set field by field: GCC 12 takes the nested string of a braced temporary for uninitialized at -O3.
    AdmobPaidEvent paid;
    paid.adType = "af_rewarded";
    paid.value.micros = 5'000'000'123;
    paid.value.currency = "USD";
    paid.value.precision = 3;
    paid.network = "applovin";
    paid.adUnitId = "unit-7";
    AdmobNetwork::OnPaidEvent().Raise(paid);
    EXPECT_EQ(Events(mark), Strings{R"(Ads_Paid {"Revenue":5000000123,"Currency":"USD","Type":"Precise",)"
                                    R"("AdUnit":"unit-7","Network":"applovin"} 8)"});
}

}  // namespace
}  // namespace bw
