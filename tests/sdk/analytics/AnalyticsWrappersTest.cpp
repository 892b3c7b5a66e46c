/*
 * Drives the Firebase, Adjust and Amplitude wrappers through fake runs of the game and checks
 * which calls reach each network, as listed by sink, and which preferences stay behind.
 * Preferences are the link between runs: a test writes keys before Init to give the device a past,
 * and builds another wrapper to play a later start. Part of the work happens after Init, so RunFor
 * has to pass game time before launch, retention and play-time events can be looked for. The
 * Korvenit wrapper is checked through its static text conversion alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/analytics/AdjustAnalytics.h"
#include "sdk/analytics/AmplitudeAnalytics.h"
#include "sdk/analytics/AnalyticsFixture.h"
#include "sdk/analytics/AnalyticsSupport.h"
#include "sdk/analytics/FirebaseAnalytics.h"
#include "sdk/analytics/KorvenitAnalytics.h"
#include "support/FrameWait.h"

namespace bw {
namespace {

using Strings = std::vector<std::string>;

class AnalyticsWrappersTest : public test::AnalyticsFixture {
protected:
    // Stores the moment as decimal text in seconds since 2010, the form in which the wrappers keep
    // a first start. It has to run before Init, which would otherwise find a new device.
    void FirstStartAgo(const char* key, int64_t seconds) {
        preferences.SetString(key, std::to_string(analytics::SecondsSince2010() - seconds));
    }
};

// Days are counted in whole spans of 86400 s since the first start. 100000 s is one day and 13600
// s, so retention is due; 50000 s is still day zero, and 200000 s is already past two days, so the
// event is skipped rather than sent late.
TEST_F(AnalyticsWrappersTest, RetentionIsSentOnceOnTheSecondDayAfterTheFirstStart) {
    struct Case {
        int64_t ago;
        bool sent;
    };
    for (const Case& c : {Case{100000, true}, Case{50000, false}, Case{200000, false}}) {
        SCOPED_TRACE(c.ago);
        // The cases share one fixture, so the calls and the sent markers of the case before must
        // go. Without this the markers left by the 100000 s case would fail the two cases that
        // expect none.
        sink.calls.clear();
        preferences.DeleteKey(FirebaseAnalytics::RetentionKey);
        preferences.DeleteKey(AdjustAnalytics::RetentionKey);
        FirstStartAgo(FirebaseAnalytics::FirstOpenKey, c.ago);
        FirstStartAgo(AdjustAnalytics::FirstOpenKey, c.ago);
        // Two runs of the game: the second finds the preference of the first.
        for (int run = 0; run < 2; ++run) {
            FirebaseAnalytics firebaseWrapper;
            AdjustAnalytics adjustWrapper;
            firebaseWrapper.Init(true, true);
            adjustWrapper.Init(true, true);
            RunFor(1.5);
        }
        const auto count = [](const Strings& events, const std::string& name) {
            return std::count(events.begin(), events.end(), name);
        };
        // Firebase events are listed by name and Adjust events by token, so "tr" is Adjust's
        // counterpart of "retention_1".
        EXPECT_EQ(count(sink.Events("firebase"), "retention_1"), c.sent ? 1 : 0);
        EXPECT_EQ(count(sink.Events("adjust"), "tr"), c.sent ? 1 : 0);
        EXPECT_EQ(preferences.GetInt(FirebaseAnalytics::RetentionKey), c.sent ? 1 : 0);
        EXPECT_EQ(preferences.HasKey(AdjustAnalytics::RetentionKey), c.sent);
        EXPECT_EQ(count(sink.Events("adjust"), "tl"), 2) << "app_launch is sent every run";
    }
}

TEST_F(AnalyticsWrappersTest, ANewDeviceStoresItsFirstStartAndSendsNoRetention) {
    FirebaseAnalytics firebaseWrapper;
    firebaseWrapper.Init(true, true);
    RunFor(1.5);
    const std::string stored = preferences.GetString(FirebaseAnalytics::FirstOpenKey);
    // Asserted rather than expected, because std::stoll throws on an empty text.
    ASSERT_FALSE(stored.empty());
    // The tolerance covers the seconds that may pass between storing the start and reading the
    // clock here.
    EXPECT_NEAR(std::stoll(stored), analytics::SecondsSince2010(), 5);
    EXPECT_TRUE(sink.Events("firebase").empty());
}

TEST_F(AnalyticsWrappersTest, RewardedAdsSendTheirTiersToFirebaseAndAdjust) {
    FirebaseAnalytics firebaseWrapper;
    AdjustAnalytics adjustWrapper;
    firebaseWrapper.Init(true, true);
    adjustWrapper.Init(true, true);
    RunFor(1.5);
    // Drops the launch events, so that the lists below hold nothing but the results of the ad
    // calls.
    sink.calls.clear();
    Strings firebaseTiers;
    for (int ad = 1; ad <= 3; ++ad) {
        firebaseWrapper.TrackRevenue("admob", 0.01, "USD", "af_rewarded", "impression");
        adjustWrapper.TrackRevenue("admob", 0.01, "USD", "af_rewarded", "impression");
    }
    // Neither of these two calls may move a rewarded counter: the first is another ad format, the
    // second has no revenue. Both counters therefore end at 3, and Adjust records three ad
    // revenues.
    firebaseWrapper.TrackRevenue("admob", 0.01, "USD", "af_interstitial", "impression");
    adjustWrapper.TrackRevenue("admob", 0, "USD", "af_rewarded", "impression");
    // Firebase gets other events from these calls too, so the names starting with "rew_" are
    // picked out. The second rewarded ad reaches no tier, which leaves the first and the third.
    for (const auto& e : sink.Events("firebase"))
        if (e.rfind("rew_", 0) == 0) firebaseTiers.push_back(e);
    EXPECT_EQ(firebaseTiers, (Strings{"rew_1", "rew_3"}));
    // Adjust knows a token for "rew_3" only; a revenue of 0 is not counted.
    EXPECT_EQ(sink.Events("adjust"), Strings{"t3"});
    EXPECT_EQ(sink.Of("adjust", "trackAdRevenue").size(), 3u);
    EXPECT_EQ(preferences.GetInt(AdjustAnalytics::RewardedCounterKey), 3);
    EXPECT_EQ(preferences.GetInt(FirebaseAnalytics::RewardedCounterKey), 3);
}

// The stored play time starts at 280 s. After 1.5 s it is about 281.5, below the 300 s mark, so
// just the launch is sent; 30 s more bring it to about 311.5 and "tp" follows. The next run starts
// above 300 but finds the sent marker and stays quiet.
TEST_F(AnalyticsWrappersTest, FiveMinutesOfPlayAreReportedOnceAcrossRuns) {
    preferences.SetFloat(AdjustAnalytics::PlayTimeKey, 280);
    {
        AdjustAnalytics adjustWrapper;
        adjustWrapper.Init(true, true);
        RunFor(1.5);
        EXPECT_EQ(sink.Events("adjust"), Strings{"tl"});
        RunFor(30);
        EXPECT_EQ(sink.Events("adjust"), (Strings{"tl", "tp"}));
        EXPECT_EQ(preferences.GetInt(AdjustAnalytics::PlayTimeSentKey), 1);
        EXPECT_GE(preferences.GetFloat(AdjustAnalytics::PlayTimeKey), 300);
    }
    sink.calls.clear();
    // The first wrapper went out of scope above, so the frames below drive this one alone.
    AdjustAnalytics nextRun;
    nextRun.Init(true, true);
    RunFor(30);
    EXPECT_EQ(sink.Events("adjust"), Strings{"tl"});
}

TEST_F(AnalyticsWrappersTest, FirebaseCutsUserPropertyNamesAndValues) {
    FirebaseAnalytics firebaseWrapper;
    firebaseWrapper.Init(true, true);
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return firebaseWrapper.HasApp(); }));
    const std::string name = "a_property_name_of_thirty_chars";
    const std::string value = "ééééééééééééééééééééééééééééééééééééééééé";  // 41 two-byte characters
    firebaseWrapper.SetUserProperty(name, value);
    firebaseWrapper.SetUserProperties(JsonObject{{"level", 12}, {"paid", true}});
    const auto set = sink.Of("firebase", "setUserProperty");
    ASSERT_EQ(set.size(), 3u);
    // Names are cut to 24 characters.
    EXPECT_EQ(set[0]["name"], name.substr(0, 24));
    // The limit for values counts characters, not bytes: 36 letters of two bytes each make 72
    // bytes. A cut at 36 bytes would keep only 18 of them, and a cut at an odd byte would leave
    // broken UTF-8.
    EXPECT_EQ(set[0]["value"], std::string(value, 0, 72)) << "36 characters, none of them halved";
    EXPECT_EQ(set[1]["value"], "12");
    // Values reach Firebase as text, and a boolean is written with a capital letter.
    EXPECT_EQ(set[2]["value"], "True");
}

class AmplitudeCountriesTest : public test::AnalyticsFixture {
protected:
    // The list mixes lower-case codes with a blank entry. "FR" still matches "fr", and the blank
    // entry does not let "US" in.
    AmplitudeCountriesTest() : AnalyticsFixture({{"amplitude_countries", "de, ,fr"}}) {}
};

// AllowedKey holds the decision: 0 is undecided, 1 allowed, 2 refused. The lambdas capture country
// by reference, so changing the variable changes what the later wrappers are told.
TEST_F(AmplitudeCountriesTest, AmplitudeStartsOnlyInListedCountriesAndARefusalHoldsForGood) {
    std::string country = "US";
    AmplitudeAnalytics refused([&] { return country; });
    refused.Init(true, true);
    EXPECT_FALSE(refused.IsInited());
    EXPECT_EQ(preferences.GetInt(AmplitudeAnalytics::AllowedKey), 2);

    country = "FR";
    AmplitudeAnalytics again([&] { return country; });
    again.Init(true, true);
    EXPECT_FALSE(again.IsInited()) << "2 means never on this device";

    // Back to undecided, the one state here in which the country is asked for and compared again.
    preferences.SetInt(AmplitudeAnalytics::AllowedKey, 0);
    AmplitudeAnalytics listed([&] { return country; });
    listed.Init(true, true);
    EXPECT_TRUE(listed.IsInited());
    EXPECT_EQ(preferences.GetInt(AmplitudeAnalytics::AllowedKey), 1);
    // One init for three wrappers shows that the two refused ones never reached the SDK. The
    // session number of 1 below shows that they were not counted as sessions either.
    ASSERT_EQ(sink.Of("amplitude", "init").size(), 1u);
    EXPECT_EQ(sink.Of("amplitude", "init")[0]["session_events"], false);
    const auto properties = sink.Of("amplitude", "setUserProperty");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0]["name"], "session_id");
    EXPECT_EQ(properties[0]["value"], 1);
}

// An empty country means not known yet, which differs from a refusal: the tries stop at the
// maximum, but the key stays 0, so a later run may ask again.
TEST_F(AmplitudeCountriesTest, AmplitudeWaitsElevenTriesForTheCountry) {
    int asked = 0;
    AmplitudeAnalytics waiting([&] {
        ++asked;
        return std::string();
    });
    waiting.Init(true, true);
    RunFor(20);
    EXPECT_EQ(asked, AmplitudeAnalytics::MaxInitTries);
    EXPECT_FALSE(waiting.IsInited());
    EXPECT_EQ(preferences.GetInt(AmplitudeAnalytics::AllowedKey), 0) << "still undecided";
}

TEST_F(AnalyticsWrappersTest, AmplitudeKeepsPropertyTypesAndSendsPlayingDays) {
    // 259300 s is three whole days and 100 s, which gives a playing_days of 3.
    FirstStartAgo(AmplitudeAnalytics::OpenSentKey, 3 * 86400 + 100);
    AmplitudeAnalytics amplitudeWrapper([] { return std::string("FR"); });
    amplitudeWrapper.Init(true, true);
    ASSERT_TRUE(amplitudeWrapper.IsInited());
    amplitudeWrapper.SetUserProperty("cohort", JsonList{1, 2});
    amplitudeWrapper.SetUserProperty("ratio", 0.5);
    amplitudeWrapper.SendEvent("level_up", JsonObject{{"level", 4}});
    const auto properties = sink.Of("amplitude", "setUserProperty");
    // The order is session_id from Init, then cohort and ratio, then playing_days, which goes out
    // with the event. The list arrives as JSON text, while the number stays a number.
    ASSERT_EQ(properties.size(), 4u);
    EXPECT_EQ(properties[1]["value"], "[1,2]");
    EXPECT_EQ(properties[2]["value"], 0.5);
    EXPECT_EQ(properties[3]["name"], "playing_days");
    EXPECT_EQ(properties[3]["value"], 3);
    const auto events = sink.Of("amplitude", "logEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["properties"], (nlohmann::ordered_json{{"level", 4}}));
}

TEST_F(AnalyticsWrappersTest, TheNativeNetworkGetsItsPropertiesAsOneText) {
    // A null leaves nothing after the colon, and the last pair ends with a separator like the
    // others.
    EXPECT_EQ(KorvenitAnalytics::PropertiesText(JsonObject{{"a", 1}, {"b", nullptr}}), "a: 1; b: ; ");
    EXPECT_EQ(KorvenitAnalytics::PropertiesText(JsonObject{}), "");
}

class MissingKeysTest : public test::AnalyticsFixture {
protected:
    MissingKeysTest() : AnalyticsFixture({{"amplitude", ""}, {"adjust_app_token", ""}}) {}
};

TEST_F(MissingKeysTest, MissingKeysLeaveTheWrappersUnstarted) {
    AmplitudeAnalytics amplitudeWrapper([] { return std::string("FR"); });
    AdjustAnalytics adjustWrapper;
    amplitudeWrapper.Init(true, true);
    adjustWrapper.Init(true, true);
    EXPECT_FALSE(amplitudeWrapper.IsInited());
    EXPECT_FALSE(adjustWrapper.IsInited());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Amplitude has no api key"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Adjust App Token is empty!"));
    // An event for an unstarted wrapper is dropped without a call to the SDK.
    amplitudeWrapper.SendEvent("dropped");
    EXPECT_TRUE(sink.calls.empty());
}

// The first argument of Init is the player's consent to personalisation. Without it Adjust is
// still started, but switched off, so even the launch event that other tests see after 1.5 s is
// absent.
TEST_F(AnalyticsWrappersTest, UnpersonalisedPlayersHaveAdjustStartedButDisabled) {
    AdjustAnalytics adjustWrapper;
    adjustWrapper.Init(false, true);
    EXPECT_TRUE(adjustWrapper.IsInited());
    EXPECT_FALSE(adjust.IsEnabled());
    RunFor(1.5);
    EXPECT_TRUE(sink.Events("adjust").empty());
}

TEST_F(AnalyticsWrappersTest, AdjustReportsAPurchaseInItsCurrencyWithTheStoresOrderId) {
    AdjustAnalytics adjustWrapper;
    adjustWrapper.Init(true, true);
    platform::Product product;
    product.definitionId = "gems_small";
    product.isoCurrencyCode = "RUB";
    product.localizedPrice = 100;
    // The receipt nests JSON as text: Payload is a string holding an object, whose "json" is again
    // a string holding the order id. The wrapper has to parse three times to reach "GPA.1".
    product.receipt =
        nlohmann::json{
            {"Payload", nlohmann::json{{"json", R"({"orderId":"GPA.1"})"}, {"signature", "sig"}}.dump()}}
            .dump();
    adjustWrapper.TrackPurchase(product);
    // A receipt that cannot be parsed costs the event: an error is logged and the count below
    // stays at 1.
    product.receipt = "not json";
    adjustWrapper.TrackPurchase(product);
    const auto events = sink.Of("adjust", "trackEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["token"], "tu");
    // The reported revenue is 85 percent of the price, so 100 becomes 85, still in the product's
    // own currency.
    EXPECT_NEAR(events[0]["revenue"].get<double>(), 85, 1e-4);
    EXPECT_EQ(events[0]["currency"], "RUB");
    EXPECT_EQ(events[0]["partner_parameters"]["product_id"], "gems_small");
    EXPECT_EQ(events[0]["transaction_id"], "GPA.1");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Unable to validate Adjust purchase. "));
}

}  // namespace
}  // namespace bw
