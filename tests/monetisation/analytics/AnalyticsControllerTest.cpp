#include "monetisation/analytics/AnalyticsController.h"

#include "monetisation/analytics/AnalyticsRun.h"

namespace bw {
namespace {

using AnalyticsControllerTest = test::AnalyticsRun;

// A fresh install counts its first session before it sends the app start, to Amplitude and Morvalith,
// and records the first synchronized time; a second controller of the same process sends nothing.
TEST_F(AnalyticsControllerTest, AFreshInstallSendsTheAppStartOncePerProcess) {
    Begin();
    const std::string start =
        R"(SendEventForced app_start {"session":1,"dev":false,"push_notification":"none"} )";
    ASSERT_EQ(CountOf(start + "0"), 1u);
    EXPECT_EQ(CountOf(start + "10"), 1u);
    const auto sessions =
        std::find(router->calls.begin(), router->calls.end(), "SetUserProperty app_sessions_count 0");
    EXPECT_LT(sessions, std::find(router->calls.begin(), router->calls.end(), start + "0"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "AnalyticsController: Session #1 is started"));
    EXPECT_NE(slot.firstSessionTime.Value(), engine::DateTime());
    EXPECT_LE(slot.firstSessionTime.Value(), time->Now());

    End();
    analytics = nullptr;
    Begin();
    EXPECT_EQ(CountOf(start + "0"), 1u);
    EXPECT_EQ(slot.sessionsCount.Value(), 1);
}

// The lifetime grows by 1/60 per second of scaled time and stands still at time scale 0.
TEST_F(AnalyticsControllerTest, TheLifetimeCountsScaledSeconds) {
    Begin();
    // Three seconds and a few frames: the count starts a frame after the scope's start.
    for (int i = 0; i < 3 * 32 + 4; ++i) frames.Frame(1.0 / 32);
    EXPECT_NEAR(analytics->Get("app_lifetime"), 3.0 / 60, 1e-9);
    frames.loop.GetTime().SetTimeScale(0);
    frames.RunFor(3.0);
    EXPECT_NEAR(analytics->Get("app_lifetime"), 3.0 / 60, 1e-9);
}

// Stored properties: what Add, SetDefault and Max answer and keep, each change pushed to both services
// and an unchanged value not pushed; misconfigured start properties are logged.
TEST_F(AnalyticsControllerTest, StoredPropertiesKeepTheirValuesAndPushEachChange) {
    info.numberProperties = {{"p_session", true, 2, PropertyLifetime::Session},
                             {"p_untracked", false, 1, PropertyLifetime::Unlimited},
                             {"p_odd", true, 1, static_cast<PropertyLifetime>(7)}};
    Begin(false);
    EXPECT_DOUBLE_EQ(analytics->Get("p_session"), 2);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Property 'p_untracked' default value is not implemented"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Property 'p_odd' lifetime '7' is not implemented"));

    EXPECT_DOUBLE_EQ(analytics->Add("q", 4), 4);
    EXPECT_EQ(CountOf("SetUserProperty q 0"), 1u);
    EXPECT_EQ(CountOf("SetUserProperty q 10"), 1u);
    analytics->SetDefault("q", 9);
    analytics->Set("q", 4);
    EXPECT_DOUBLE_EQ(analytics->Get("q"), 4);
    EXPECT_EQ(CountOf("SetUserProperty q 0"), 1u) << "nothing changed, nothing pushed";
    EXPECT_TRUE(analytics->Max("p", 7));
    EXPECT_FALSE(analytics->Max("p", 5));
    EXPECT_DOUBLE_EQ(analytics->Get("p"), 7);
    EXPECT_TRUE(analytics->Min("p", 5));
    EXPECT_DOUBLE_EQ(analytics->Get("p"), 5);
}

// Spending 30 of 100 crystals counts 30 spent; earning never does. A crystal earning with a source sends
// "Crystals_Get" to Firebase.
TEST_F(AnalyticsControllerTest, SpendingsAndCrystalIncomesAreReported) {
    Begin(false);
    MoneyHard hundred(100);
    trade->Trade().Earn(&hundred, "Shop", TradeController::MethodObtaining::Purchase);
    EXPECT_EQ(
        CountOf(
            R"(SendEvent Crystals_Get {"Placement":"Shop","Type":"Purchase","Crystals":100,"CrystalsBalance":100} 8)"),
        1u);
    SpendHard(30);
    EXPECT_DOUBLE_EQ(analytics->Get("money_hard_spend"), 30);
    EXPECT_GE(CountOf("SetUserProperty money_hard 0"), 2u);
    trade->Trade().Earn(&hundred);
    EXPECT_DOUBLE_EQ(analytics->Get("money_hard_spend"), 30);
}

// A purchase attempt marks the next revenue as a purchase; the impression data of an interstitial
// replaces it whole.
TEST_F(AnalyticsControllerTest, APurchaseAttemptMarksTheRevenueAsAPurchase) {
    Begin(false);
    analytics->SetImpressionEventData({{"source", JsonValue("Store")}});
    purchaser->Purchase("com.qz.idle.brightwardlane.crystals_small");
    const auto& data = AmplitudeAnalytics::ImpressionEventData();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->Find("revenueType"));
    ASSERT_TRUE(data->Find("revenueType")->As<std::string>());
    EXPECT_EQ(*data->Find("revenueType")->As<std::string>(), "iap");
    EXPECT_TRUE(data->Find("source"));
}

}  // namespace
}  // namespace bw
