/*
 * Runs the Amplitude and Firebase wrappers against a local services process, which answers for
 * currency rates and remote configuration. A purchase passes from a wrapper through the currency
 * converter to the recording sink, and only a converted price arrives there. Replies come in over
 * frames, so the tests run frames until a condition holds before they look at the result. Rates,
 * the service host and the impression data are static state, which the fixture clears again after
 * each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "platform/RemoteConfigService.h"
#include "sdk/CurrencyConverter.h"
#include "sdk/analytics/AmplitudeAnalytics.h"
#include "sdk/analytics/AnalyticsFixture.h"
#include "sdk/analytics/FirebaseAnalytics.h"
#include "support/FrameWait.h"
#include "support/TestServices.h"

namespace bw {
namespace {

// The analytics services with the local services process as the currency-rate endpoint and the remote
// configuration server.
class AnalyticsServicesTest : public test::AnalyticsFixture {
protected:
    // The members are built before this body runs, so the process can already give its address
    // here.
    AnalyticsServicesTest() {
        provided.push_back(world.Services().Provide(http));
        provided.push_back(world.Services().Provide(remoteConfig));
        CurrencyConverter::SetServiceHost(services.Url(""));
    }
    ~AnalyticsServicesTest() override {
        AmplitudeAnalytics::SetImpressionEventData(nullptr);
        CurrencyConverter::ClearRates();
        CurrencyConverter::SetServiceHost("");
    }

    // A function of its own and not part of the constructor, because ASSERT_TRUE returns from the
    // function it stands in and so needs one that returns void.
    void LoadRates() {
        CurrencyConverter::Init();
        ASSERT_TRUE(test::RunFramesUntil(frames, [] { return CurrencyConverter::HasRates(); }));
        // The text searched for is the currency_access_key of the fixture's token settings. The
        // two must stay equal, or the check would pass without looking for the real key.
        for (auto level : {engine::LogLevel::Information, engine::LogLevel::Warning})
            EXPECT_FALSE(log->Contains(level, "0123456789abcdef0123456789abcdef"))
                << "the access key is a secret";
    }

    // Declared first, since the remote configuration service below takes its address from it.
    test::TestServices services;
    engine::HttpClient http{frames.scheduler.MainThread()};
    platform::RemoteConfigService remoteConfig{http, frames.loop.GetTime(), services.Url("/remote-config")};
};

TEST_F(AnalyticsServicesTest, PurchasesAreReportedInDollarsOnceRatesAreLoaded) {
    ASSERT_TRUE(services.IsRunning());
    AmplitudeAnalytics amplitudeWrapper([] { return std::string("FR"); });
    // This is the wrapper in bw; the fixture's `flags` is of platform::FirebaseAnalytics, a
    // different class of the same name.
    FirebaseAnalytics firebaseWrapper;
    amplitudeWrapper.Init(true, true);
    firebaseWrapper.Init(true, true);
    // The app is there only some frames after Init, and the wrapper should have it before
    // purchases are tracked.
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return firebaseWrapper.HasApp(); }));

    // Without rates nothing is sent as 0: the conversion is logged as unavailable. The impression data
    // given for that purchase goes with it, not with the next one.
    AmplitudeAnalytics::SetImpressionEventDataParam("placement", "shop");
    amplitudeWrapper.TrackPurchase("gems_small", "RUB", 100, "{}", "sig");
    EXPECT_FALSE(AmplitudeAnalytics::ImpressionEventData());
    firebaseWrapper.TrackPurchase("gems_small", "RUB", 100, "{}", "sig");
    EXPECT_TRUE(sink.Of("amplitude", "logRevenue").empty());
    EXPECT_TRUE(sink.Of("firebase", "logEvent").empty());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warning,
                      "Purchase: gems_small, the USD price is unavailable (RUB 100 cannot be converted: "
                      "no currency rates are loaded)"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "Firebase sdk_purchase: gems_small, the USD price is unavailable"));

    LoadRates();
    // 100 RUB less the store's share, at the rates of content/services/currency-rates.json.
    const double expected = 1.0842 * (100 * static_cast<double>(0.85f) / 98.75);
    // Lower case on purpose: "rub" must give the same price as the "RUB" passed to the other
    // wrapper.
    amplitudeWrapper.TrackPurchase("gems_small", "rub", 100, "{}", "sig");
    firebaseWrapper.TrackPurchase("gems_small", "RUB", 100, "{}", "sig");
    const auto revenue = sink.Of("amplitude", "logRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    // 100 RUB become 85 after the share, about 0.8608 after dividing by 98.75 and about 0.9332 USD
    // after multiplying by 1.0842. The tolerance is tight enough to notice the float: with 0.85 as
    // a double the result would differ by about 2.6e-8, more than the 1e-9 allowed.
    EXPECT_NEAR(revenue[0]["price"].get<double>(), expected, 1e-9);
    EXPECT_EQ(revenue[0]["revenue_type"], "") << "no impression data of its own: " << revenue[0].dump();
    const auto purchase = sink.Of("firebase", "logEvent");
    ASSERT_EQ(purchase.size(), 1u);
    EXPECT_EQ(purchase[0]["name"], "sdk_purchase");
    EXPECT_EQ(purchase[0]["parameters"]["currency"], "USD");
    EXPECT_NEAR(purchase[0]["parameters"]["value"].get<double>(), expected, 1e-9);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Purchase: gems_small, price is USD0.9"));

    // A currency the rates do not know is still no revenue of 0.
    amplitudeWrapper.TrackPurchase("gems_small", "XXX", 100, "{}", "sig");
    // The sink keeps earlier calls, so a count of 1 is still the RUB purchase.
    EXPECT_EQ(sink.Of("amplitude", "logRevenue").size(), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the rates have no XXX"));
}

TEST_F(AnalyticsServicesTest, BadRateRepliesAreLoggedWithThePeerAndChangeNothing) {
    ASSERT_TRUE(services.IsRunning());
    LoadRates();
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Arrays nested 100 deep, an object cut off in the middle, and valid JSON that is an array and
    // not an object. Each is passed as a successful reply, so it is the body that has to be
    // rejected.
    for (const std::string& body : {deep, std::string("{\"rates\": {"), std::string("[1]")}) {
        // Cleared for each body, so that a warning about the one before cannot satisfy the check.
        log->Clear();
        CurrencyConverter::ReadReply({WWWLoaderResultStatus::Success, body}, "http://peer/currency/x/");
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the currency rates of http://peer/currency/x/"))
            << body;
        EXPECT_TRUE(CurrencyConverter::HasRates()) << body;
    }
}

TEST_F(AnalyticsServicesTest, TheSdkFetchesTheRemoteConfigurationOnceAndTellsOnlyEarlyListeners) {
    ASSERT_TRUE(services.IsRunning());
    std::vector<bool> early;
    auto earlyListener = flags.OnRemoteConfigFetched().Connect([&](bool status) {
        // The fetched flag must already be set when listeners are told, so that a listener may
        // read it.
        EXPECT_TRUE(flags.RemoteConfigFetched());
        early.push_back(status);
    });
    FirebaseAnalytics unpersonalised;
    unpersonalised.Init(false, true);
    // Nothing marks a fetch that does not happen, so the test lets a fixed time pass before it
    // counts the requests.
    RunFor(2);
    EXPECT_FALSE(flags.RemoteConfigFetched()) << "no Firebase, no fetch";
    EXPECT_EQ(services.RequestCount("/remote-config"), 0);

    FirebaseAnalytics firebaseWrapper;
    firebaseWrapper.Init(true, true);
    ASSERT_TRUE(test::RunFramesUntil(frames, [&] { return flags.RemoteConfigFetched(); }));
    EXPECT_TRUE(flags.RemoteConfigFetchStatus());
    EXPECT_EQ(early, std::vector<bool>{true});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Begin load remote FiR config"));

    int late = 0;
    // Connected after the fetch is done: it is not told of the past result, and the second Init
    // below neither fetches nor announces again.
    auto lateListener = flags.OnRemoteConfigFetched().Connect([&](bool) { ++late; });
    firebaseWrapper.Init(true, true);
    RunFor(3);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(services.RequestCount("/remote-config"), 1);
}

}  // namespace
}  // namespace bw
