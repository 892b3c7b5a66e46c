/*
 * Runs the SDK's ads over simulated networks and checks loading, retries, consent, country rules
 * and the path of ad revenue. A typical test fills Options, calls Start, runs frames until the
 * simulated device has answered, then looks at the device, the log and the recorded events. Start
 * has to come first, because the plugin, the manager and the devices do not exist before it.
 * Revenue passes from the network through a validity check to the impression event and then to the
 * paid event. Some plain tests call the static helpers on their own.
 */
#include <gtest/gtest.h>

#include "sdk/KorvenitAds.h"
#include "sdk/ads/AdRevenueValidator.h"
#include "sdk/ads/AdsFixture.h"
#include "sdk/ads/KorvenitAdsNetwork.h"
#include "sdk/ads/KorvenitInterstitialWrapper.h"

namespace bw {
namespace {

using platform::SimulatedAds;

class AdNetworksTest : public test::AdsFixture {
protected:
    // The device source is shared by the whole process. Resetting it here keeps one test's device
    // out of the next, even when an assertion ends a test early.
    ~AdNetworksTest() override { AdRevenueValidator::SetDeviceSource(nullptr); }

    std::vector<ImpressionData> impressions;
    std::vector<AdmobPaidEvent> paid;
    // The paid event is reached through the class, not through an object of this run, so the
    // handle is kept to end the listening with the fixture. It is declared after the lists and
    // therefore released before them.
    engine::Subscription paidListener;
    // Call it after Start, since plugin is null until then, and before the show whose revenue the
    // test wants to see.
    void Listen() {
        plugin->OnImpressionTrackedEvent().AddListener(
            [&](const ImpressionData& i) { impressions.push_back(i); });
        paidListener =
            AdmobNetwork::OnPaidEvent().Subscribe([&](const AdmobPaidEvent& p) { paid.push_back(p); });
    }
};

TEST_F(AdNetworksTest, AFailedLoadIsTriedAgainAfterThirtySeconds) {
    Options options;
    // The first two loads fail, which is one for the interstitial and one for the rewarded ad, so
    // both retries succeed.
    options.admob.failures = 2;
    ASSERT_TRUE(Start(options));
    auto& device = Device(SimulatedAds::Admob);
    // The interstitial and the rewarded ad: one load each, both failed.
    Run(1);
    EXPECT_EQ(device.LoadsStarted(), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information,
                              "AdmobNetwork interstitial failed to load: Network error"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information,
                              "AdmobNetwork rewarded ads failed to load: Network error"));
    // The loads fail about 0.1 s into the run, so the retries are due shortly after 30 s. At 29.5
    // s the count is still 2, and at 30.5 s it has to be 4.
    Run(28.5);
    EXPECT_EQ(device.LoadsStarted(), 2);
    Run(1);
    EXPECT_EQ(device.LoadsStarted(), 4);
    Run(1);
    EXPECT_TRUE(plugin->IsInterstitialLoaded());
    EXPECT_TRUE(plugin->IsRewardedVideoLoaded());
    // A filled ad must not be loaded again: another 40 s, longer than the retry wait, leaves the
    // count at 4.
    Run(40);
    EXPECT_EQ(device.LoadsStarted(), 4);
}

TEST_F(AdNetworksTest, TheRequestAsksForNonPersonalizedAdsWithoutConsent) {
    ASSERT_TRUE(Start());
    Run(0.5);
    const auto ads = Device(SimulatedAds::Admob).LiveAds();
    // Only the interstitial and the rewarded ad are loaded at the start, in that order. The banner
    // waits until it is shown. The count is asserted because the next lines index the list.
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_TRUE(ads[0]->GetRequest().nonPersonalized);
    EXPECT_EQ(ads[0]->GetRequest().adUnitId, "test-admob-interstitial");
    EXPECT_EQ(ads[1]->GetRequest().adUnitId, "test-admob-rewarded");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Request non-personalized interstitial"));
    const auto& partners = Device(SimulatedAds::Admob).PartnerSettings();
    EXPECT_EQ(partners.at("ironsource.consent"), "false");
    // Do-not-sell is the reverse of consent: without personalized ads it is "true" here, and with
    // them it is "false" in the next test.
    EXPECT_EQ(partners.at("ironsource.do_not_sell"), "true");
    EXPECT_EQ(partners.at("applovin.do_not_sell"), "true");
}

TEST_F(AdNetworksTest, PersonalizedConsentReachesThePartners) {
    Options options;
    options.personalized = true;
    ASSERT_TRUE(Start(options));
    Run(0.5);
    // Uses at(0), which throws on an empty list, so a missing ad fails the test instead of reading
    // past the end.
    EXPECT_FALSE(Device(SimulatedAds::Admob).LiveAds().at(0)->GetRequest().nonPersonalized);
    const auto& partners = Device(SimulatedAds::Admob).PartnerSettings();
    EXPECT_EQ(partners.at("ironsource.do_not_sell"), "false");
    EXPECT_EQ(partners.at("applovin.user_consent"), "true");
    EXPECT_EQ(partners.at("engineads.gdpr.consent"), "true");
}

struct CountryCase {
    const char* name;
    const char* country;
    bool active;
};

class SecondNetworkCountry : public AdNetworksTest, public testing::WithParamInterface<CountryCase> {};

// The first network never fills here, so only the country decides whether the second one serves.
TEST_P(SecondNetworkCountry, ServesOnlyItsCountry) {
    Options options;
    options.country = GetParam().country;
    options.admob.fillRate = 0;
    ASSERT_TRUE(Start(options));
    Run(1);
    // A network that is off for the country must not even start a load, so the count itself is
    // compared and not only the readiness.
    EXPECT_EQ(Device(SimulatedAds::Yandex).LoadsStarted() > 0, GetParam().active);
    EXPECT_EQ(plugin->IsInterstitialLoaded(), GetParam().active);
    EXPECT_EQ(plugin->IsRewardedVideoLoaded(), GetParam().active);
    // The line is expected for KZ and DE as well, so it records the attempt and says nothing about
    // its success.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information,
                              std::string("Try init YandexAds for country ") + GetParam().country));
}

// The last argument names each instance after its case. GoogleTest accepts only letters, digits
// and underscores there, which rules out names with spaces.
INSTANTIATE_TEST_SUITE_P(Countries, SecondNetworkCountry,
                         testing::Values(CountryCase{"Russia", "RU", true},
                                         CountryCase{"Kazakhstan", "KZ", false},
                                         CountryCase{"Germany", "DE", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworksTest, TheSecondNetworkStopsForTheRunOnceTheFirstLoadsAnything) {
    Options options;
    options.country = "RU";
    // The delay gives the second network a lead: it answers after 0.1 s and is ready, and only at
    // about 2 s does the first network load and switch it off.
    options.admob.latency = 2;
    ASSERT_TRUE(Start(options));
    ASSERT_TRUE(RunUntil([&] { return Yandex().IsInterstitialReady(); }, 1));
    EXPECT_TRUE(Yandex().IsRewardedReady());
    ASSERT_TRUE(RunUntil([&] { return Yandex().IsDisabled(); }, 3));
    EXPECT_FALSE(Yandex().IsInterstitialReady());
    EXPECT_FALSE(Yandex().IsRewardedReady());
    // It keeps its ads, offers none and loads no more.
    const int loads = Device(SimulatedAds::Yandex).LoadsStarted();
    // Forty seconds is longer than the thirty-second retry wait, so a reload still pending would
    // show up in the count.
    Run(40);
    EXPECT_EQ(Device(SimulatedAds::Yandex).LoadsStarted(), loads);
    EXPECT_FALSE(Yandex().IsInterstitialReady());
}

TEST_F(AdNetworksTest, TheNativeSdksNetworkFindsItsBridgeWhenAskedToLoadButNeverHasAnAd) {
    ASSERT_TRUE(Start());
    NetworksFactory& factory = manager->Networks();
    NetworkSingleton& network = factory.GetWrapperFor(AdNetwork::KorvenitAds);
    KorvenitAdsNetwork& native = factory.GetKorvenitAds();
    EXPECT_EQ(&network, &native) << "one object, made on the first request";
    // The cast turns the object into its interstitial interface first, so both sides of the
    // comparison are pointers of the same type. Rewarded and native ads are handed on to the Dummy
    // network's objects instead.
    EXPECT_EQ(&network.GetInterstitial(), static_cast<INetworkInterstitial*>(&native));
    EXPECT_EQ(&network.GetRewarded(), &factory.GetWrapperFor(AdNetwork::Dummy).GetRewarded());
    EXPECT_EQ(&network.GetNative(), &factory.GetWrapperFor(AdNetwork::Dummy).GetNative());
    EXPECT_FALSE(network.GetNative().IsSupported());
    EXPECT_TRUE(native.IsInterstitialEnabled());
    // Creating the network does not look for the bridge. Only the Load call below does, and it
    // finds the component on the plugin's object.
    EXPECT_EQ(native.Bridge(), nullptr);

    // The queue holds this network alone, so no other network can fill in and hide that it has no
    // ad.
    KorvenitInterstitialWrapper interstitials(factory, {AdNetwork::KorvenitAds});
    interstitials.Load();
    ASSERT_NE(native.Bridge(), nullptr);
    EXPECT_EQ(native.Bridge(), plugin->Object().GetComponent<KorvenitAds>());
    Run(2);
    EXPECT_FALSE(interstitials.IsLoaded());
    int closes = 0;
    // With nothing loaded, the show is dropped: the close callback stays uncalled and no show line
    // is logged.
    interstitials.Show([&] { ++closes; });
    Run(1);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Information, "Show KorvenitAds interstitial"));
}

TEST_F(AdNetworksTest, APaidInterstitialReachesTheAnalyticsAndThenThePaidEvent) {
    ASSERT_TRUE(Start());
    Listen();
    ASSERT_TRUE(RunUntil([&] { return plugin->IsInterstitialLoaded(); }, 2));
    plugin->ShowInterstitial([] {});
    // Waits for the paid event because it is the later of the two. Once it is there, the
    // impression must already have been recorded.
    ASSERT_TRUE(RunUntil([&] { return !paid.empty(); }, 2));
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].adUnitFormat, "af_interstitial");
    EXPECT_EQ(impressions[0].networkName, "admob-admob");
    // Micros are millionths of the currency unit: 2500 / 1,000,000 = 0.0025.
    EXPECT_DOUBLE_EQ(impressions[0].revenue, 0.0025);
    EXPECT_EQ(impressions[0].currency, "USD");
    EXPECT_EQ(impressions[0].title, "af_interstitial");
    EXPECT_EQ(impressions[0].fullJson, "Precision: Precise, Value: $0.0025 (2500 micros), Currency: USD");
    // The paid event has only just arrived, and the last call the router has seen is the revenue.
    EXPECT_EQ(router->calls.back(), "TrackRevenue admob-admob af_interstitial impression");
    EXPECT_EQ(paid[0].adType, "af_interstitial");
    EXPECT_EQ(paid[0].value.micros, 2500);
    EXPECT_EQ(paid[0].value.currency, "USD");
    EXPECT_EQ(paid[0].network, "admob");
    EXPECT_EQ(paid[0].adUnitId, "test-admob-interstitial");
}

TEST_F(AdNetworksTest, TheAdaptersShortNameNamesTheNetworkOfRewardedRevenue) {
    Options options;
    // The short name is taken from this class name. It is known as soon as the ad has loaded,
    // before any show, and becomes the part after the dash in "admob-applovin".
    options.admob.adapter = "ads.mediation.applovin.AppLovinAdapter";
    ASSERT_TRUE(Start(options));
    Listen();
    ASSERT_TRUE(RunUntil([&] { return plugin->IsRewardedVideoLoaded(); }, 2));
    EXPECT_EQ(Admob().LastRewardedAdapterName(), "applovin");
    plugin->ShowRewardedVideoAd([] {}, [] {});
    ASSERT_TRUE(RunUntil([&] { return !paid.empty(); }, 2));
    EXPECT_EQ(impressions.at(0).networkName, "admob-applovin");
    EXPECT_EQ(paid[0].adUnitId, "test-admob-rewarded");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "AdmobNetwork (applovin) reward show"));
}

TEST(AdmobAdapterNames, MapByTheFirstMatch) {
    // An empty class name and an unknown one both give "admob", so revenue from an unrecognised
    // adapter counts as the network's own. Two different class names lead to "facebook".
    const std::pair<const char*, const char*> cases[] = {
        {"", "admob"},
        {"ads.mediation.adcolony.AdColonyAdapter", "adcolony"},
        {"ads.mediation.vungle.VungleAdapter", "vungle"},
        {"ads.mediation.ironsource.IronSourceAdapter", "ironsource"},
        {"ads.mediation.facebook.FacebookAdapter", "facebook"},
        {"ads.mediation.MetaAudienceAdapter", "facebook"},
        {"ads.mediation.tapjoy.TapjoyAdapter", "tapjoy"},
        {"ads.mediation.AppLovinAdapter", "applovin"},
        {"ads.mediation.pangle.PangleAdapter", "pangle"},
        {"com.mbrg.adapter.custom.MintegralAdapter", "mintegral"},
        {"ads.mediation.SomethingElse", "admob"},
    };
    for (const auto& [className, name] : cases)
        EXPECT_EQ(AdmobNetwork::AdapterName(className), name) << className;
}

struct RevenueCase {
    const char* model;
    int apiLevel;
    double revenue;
    const char* network;
    bool valid;
};

TEST(AdRevenueValidator, DropsOnlyLargeOwnRevenueOfOldSuspectDevices) {
    // The first row is dropped, and rows two to six change one field of it at a time. The rows put
    // the API limit between 26 and 27 and the revenue limit between 0.04 and 0.06. A model called
    // "unknown" is suspect, but an empty one is not.
    const RevenueCase cases[] = {
        {"HUAWEI P20", 26, 0.06, "admob-admob", false},
        {"HUAWEI P20", 27, 0.06, "admob-admob", true},
        {"unknown", 26, 0.06, "admob-admob", false},
        {"HUAWEI P20", 26, 0.04, "admob-admob", true},
        {"HUAWEI P20", 26, 0.06, "admob-applovin", true},
        {"Pixel 3", 26, 0.06, "admob-admob", true},
        {"", 21, 0.06, "admob-admob", true},
    };
    for (const auto& c : cases) {
        // The source refers to the current row, so it is replaced on every turn and cleared after
        // the loop, before the rows go out of scope.
        AdRevenueValidator::SetDeviceSource([&] { return AdRevenueValidator::Device{c.model, c.apiLevel}; });
        EXPECT_EQ(AdRevenueValidator::IsValid(c.revenue, c.network), c.valid) << c.model << " " << c.apiLevel;
    }
    AdRevenueValidator::SetDeviceSource(nullptr);
}

TEST_F(AdNetworksTest, ARejectedPaidEventIsDropped) {
    Options options;
    // 60000 micros are 0.06, the amount that the validator test above drops for a suspect device
    // at API level 26.
    options.admob.revenueMicros = 60000;
    ASSERT_TRUE(Start(options));
    AdRevenueValidator::SetDeviceSource([] { return AdRevenueValidator::Device{"HUAWEI Y6", 26}; });
    Listen();
    ASSERT_TRUE(RunUntil([&] { return plugin->IsInterstitialLoaded(); }, 2));
    plugin->ShowInterstitial([] {});
    // The ad runs for 5 s, so 8 s cover the show and the close, and a paid event would have
    // arrived by then.
    Run(8);
    EXPECT_TRUE(impressions.empty());
    EXPECT_TRUE(paid.empty());
}

TEST(YandexRevenue, ReadsTheRevenueAsANumberOrNumberText) {
    EXPECT_DOUBLE_EQ(YandexNetwork::RevenueOf(R"({"revenueUSD":"0.002"})"), 0.002);
    EXPECT_DOUBLE_EQ(YandexNetwork::RevenueOf(R"({"revenueUSD":1.5})"), 1.5);
    // Another key or text that is not JSON counts as zero revenue and raises no exception. An
    // impression of zero is then not sent, as the Zero case below shows.
    EXPECT_EQ(YandexNetwork::RevenueOf(R"({"revenue":"0.002"})"), 0);
    EXPECT_EQ(YandexNetwork::RevenueOf("not json"), 0);
}

struct YandexRevenueCase {
    const char* name;
    int64_t micros;
    bool sent;
};

class YandexPaidImpression : public AdNetworksTest, public testing::WithParamInterface<YandexRevenueCase> {};

// The lower bound is excluded and the upper one included: 1000000 micros are exactly 1 and are
// sent, while 0 and 1.5 are not.
TEST_P(YandexPaidImpression, IsSentInUsdOnlyBetweenZeroAndOne) {
    Options options;
    options.country = "RU";
    options.admob.fillRate = 0;
    options.yandex.revenueMicros = GetParam().micros;
    ASSERT_TRUE(Start(options));
    Listen();
    ASSERT_TRUE(RunUntil([&] { return plugin->IsInterstitialLoaded(); }, 2));
    plugin->ShowInterstitial([] {});
    Run(2);
    ASSERT_EQ(impressions.size(), GetParam().sent ? 1u : 0u);
    // Ends here for the rejected amounts, as there is no impression to index.
    if (!GetParam().sent) return;
    EXPECT_EQ(impressions[0].networkName, "yandex");
    EXPECT_EQ(impressions[0].currency, "USD");
    EXPECT_DOUBLE_EQ(impressions[0].revenue, static_cast<double>(GetParam().micros) / 1e6);
}

INSTANTIATE_TEST_SUITE_P(Revenues, YandexPaidImpression,
                         testing::Values(YandexRevenueCase{"Small", 2000, true},
                                         YandexRevenueCase{"One", 1000000, true},
                                         YandexRevenueCase{"AboveOne", 1500000, false},
                                         YandexRevenueCase{"Zero", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworksTest, APartnerThatFailsIsLoggedAndTheNetworkStillServes) {
    Options options;
    options.country = "RU";
    options.admob.fillRate = 0;
    // The same failure hits both partner calls, first the start and then the consent, so two
    // separate errors are expected. Neither may stop Start.
    options.yandex.partnerFailure = "no activity";
    ASSERT_TRUE(Start(options));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Unable to initSdk myTarget SDK: no activity"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Unable to setUserConsent myTarget SDK: no activity"));
    // The first network has a fill rate of zero, so the interstitial that gets ready can only be
    // the second network's.
    EXPECT_TRUE(RunUntil([&] { return plugin->IsInterstitialLoaded(); }, 2));
}

}  // namespace
}  // namespace bw
