#include "sdk/KorvenitPlugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/assets/SceneLoader.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "platform/FacebookSdk.h"
#include "sdk/DummyPlugin.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/SdkFixture.h"
#include "sdk/SdkTypes.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

using test::RecordingRouter;
using test::SdkFixture;

class KorvenitPluginTest : public SdkFixture {
protected:
    // Runs frames until consent has ended; returns its time.
    double SettleConsent() {
        // The listener writes into this local, so it is declared before the subscription and
        // outlives it. Consent has ten frames to end; after that the check fails and 0 is
        // returned.
        std::optional<double> settled;
        auto subscription =
            KorvenitLocator::UserPrivacyData().OnPrivacyDialogClose().Subscribe([&] { settled = Now(); });
        for (int i = 0; i < 10 && !settled; ++i) Frame();
        EXPECT_TRUE(settled.has_value());
        return settled.value_or(0);
    }

    // Runs frames until the SDK reports initialized; returns the time since `from`.
    std::optional<double> InitedAfter(KorvenitPlugin& plugin, double from, int* raises = nullptr) {
        // Stays empty when the event is not raised within 10 s of `from`, in which case the caller
        // gets nullopt instead of an endless loop. The count goes through the caller's pointer, so
        // raises that come after this method returns are counted as well.
        std::optional<double> at;
        plugin.OnSdkInited().AddListener([&, raises] {
            EXPECT_TRUE(plugin.IsSdkInited());
            at = Now();
            if (raises) ++*raises;
        });
        while (!at && Now() - from < 10) Frame();
        return at ? std::optional<double>(*at - from) : std::nullopt;
    }
    // Expects the event between 1.5 s and 1.55 s after consent: the fixed delay plus at most three
    // frames of 1/60 s. The social SDK must be in its final state before the call, and it is
    // provided before the plugin is made so that the plugin finds it from its start.
    void ExpectSdkInitedOneFrameAfterTheDelay(platform::FacebookSdk& facebook) {
        auto provided = world.Services().Provide(facebook);
        KorvenitPlugin& plugin = MakePlugin();
        const double consent = SettleConsent();
        const auto after = InitedAfter(plugin, consent);
        ASSERT_TRUE(after.has_value());
        EXPECT_GE(*after, 1.5 - 1e-6);
        EXPECT_LE(*after, 1.5 + 3.0 / 60);
    }
};

TEST_F(KorvenitPluginTest, SdkInitializedComesAfterTheSocialSdkWaitOfFiveSeconds) {
    // No social SDK is provided here, so the plugin waits out its full limit: 1.5 + 5 = 6.5 s,
    // with three frames of tolerance.
    KorvenitPlugin& plugin = MakePlugin();
    const double consent = SettleConsent();
    EXPECT_FALSE(plugin.IsSdkInited());
    int raises = 0;
    const auto after = InitedAfter(plugin, consent, &raises);
    ASSERT_TRUE(after.has_value());
    // 1.5 s of delay, then 5 s of frame time spent waiting for the social SDK.
    EXPECT_GE(*after, 6.5 - 1e-6);
    EXPECT_LE(*after, 6.5 + 3.0 / 60);
    // Ten more seconds would reveal a second raise, for example one from a wait that was not
    // ended.
    RunFor(10);
    EXPECT_EQ(raises, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "User consent: under GDPR=True, Pers=False"));
}

TEST_F(KorvenitPluginTest, ReadySocialSdkGivesSdkInitializedOneFrameAfterTheDelay) {
    platform::FacebookSdk facebook;
    // Ready before the plugin exists, so none of the five seconds of waiting is spent.
    facebook.Initialize();
    ExpectSdkInitedOneFrameAfterTheDelay(facebook);
}

// A social SDK that its analytics service left off for the run will never be ready: it is not waited for.
TEST_F(KorvenitPluginTest, LeftOffSocialSdkGivesSdkInitializedOneFrameAfterTheDelay) {
    platform::FacebookSdk facebook;
    facebook.ReportLeftOff();
    ExpectSdkInitedOneFrameAfterTheDelay(facebook);
}

TEST_F(KorvenitPluginTest, AnalyticsStartOneSecondAfterConsentWithTheAnswer) {
    RecordingRouter* router = nullptr;
    MakePlugin(&router);
    const double consent = SettleConsent();
    while (router->calls.empty() && Now() - consent < 3) Frame();
    // The loop stops in the frame of the first router call, so the clock shows its time to within
    // two frames. Had no call come, the loop would end at 3 s and this check would fail.
    EXPECT_NEAR(Now() - consent, 1.0, 2.0 / 60);
    EXPECT_EQ(router->calls, std::vector<std::string>{"SetValues false"});
    // The consent answer is handed over once; the rest of the start-up adds no router call.
    RunFor(8);
    EXPECT_EQ(router->calls.size(), 1u);
}

TEST_F(KorvenitPluginTest, ExecuteWithDelayNeverRunsInsideTheCall) {
    KorvenitPlugin& plugin = MakePlugin();
    int ran = 0;
    // A delay of 0 still waits for a later frame, so callers may finish their own work before the
    // callback runs. An empty callback is accepted too: its 0.5 s pass in the RunFor below without
    // effect.
    plugin.ExecuteWithDelay(0, [&] { ++ran; });
    plugin.ExecuteWithDelay(0.5f, nullptr);
    EXPECT_EQ(ran, 0);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(ran, 1);
    RunFor(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(KorvenitPluginTest, ExecuteWithDelayWaitsRealTimeWhateverTheTimeScale) {
    KorvenitPlugin& plugin = MakePlugin();
    // With a time scale of 0, scaled game time stands still, and a delay counted in it would never
    // end. Both the delay and Now() follow real time, so the callback still comes after 0.75 s.
    frames.loop.GetTime().SetTimeScale(0);
    const double start = Now();
    std::optional<double> ranAt;
    plugin.ExecuteWithDelay(0.75f, [&] { ranAt = Now(); });
    while (!ranAt && Now() - start < 3) Frame();
    ASSERT_TRUE(ranAt.has_value());
    EXPECT_GE(*ranAt - start, 0.75 - 1e-6);
    EXPECT_LE(*ranAt - start, 0.75 + 3.0 / 60);
}

TEST_F(KorvenitPluginTest, CallbacksOfOtherThreadsRunOnTheMainThread) {
    KorvenitPlugin& plugin = MakePlugin();
    const auto mainThread = std::this_thread::get_id();
    // Four threads post 50 callbacks each, 200 in all. The counters are atomic so that a callback
    // run on a wrong thread would give a failed comparison, not a data race.
    std::atomic<int> ran{0};
    std::atomic<int> onMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                plugin.ExecuteWithDelay(0, [&] {
                    ++ran;
                    if (std::this_thread::get_id() == mainThread) ++onMain;
                });
            }
        });
    }
    while (ran < 200) Frame();
    // Joined only after the frames, so posting and running overlap as they would in the game. All
    // callbacks have run by now, and none of them refers to a thread's locals any more.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(onMain.load(), 200);
}

TEST_F(KorvenitPluginTest, DelayedRunsEndWithTheSdkObject) {
    KorvenitPlugin& plugin = MakePlugin();
    bool ran = false;
    plugin.ExecuteWithDelay(0.5f, [&] { ran = true; });
    // One frame lets the delay get under way, so what ends with the object is a running wait and
    // not just a queued request.
    Frame();
    world.Destroy(plugin.Object());
    RunFor(1);
    EXPECT_FALSE(ran);
}

TEST_F(KorvenitPluginTest, ASecondSdkObjectRemovesItselfAndTheFirstKeepsRunning) {
    KorvenitPlugin& first = MakePlugin();
    // A handle is used because the object is gone after the next frame; it then gives null, where
    // a reference would dangle. The first plugin stays the located one and still finishes its
    // start-up.
    engine::Handle<engine::SceneObject> secondObject(MakePlugin().Object());
    Frame();
    EXPECT_FALSE(secondObject.Get());
    EXPECT_EQ(&KorvenitLocator::getPlugin(), &first);
    EXPECT_EQ(first.Object().GetScene().Name(), engine::World::PersistentSceneName);
    const auto after = InitedAfter(first, Now());
    EXPECT_TRUE(after.has_value());
}

TEST_F(KorvenitPluginTest, LocatorHandsOutTheDoNothingFacadeOnlyUntilTheSdkObjectExists) {
    IKorvenit& early = KorvenitLocator::getPlugin();
    EXPECT_NE(dynamic_cast<DummyPlugin*>(&early), nullptr);
    EXPECT_EQ(&KorvenitLocator::getPlugin(), &early);
    EXPECT_EQ(log->Count(engine::LogLevel::Error,
                         "Korvenit SDK not configured properly at this scene. Create dummy."),
              1u);
    KorvenitPlugin& plugin = MakePlugin();
    EXPECT_EQ(&KorvenitLocator::getPlugin(), &plugin);
}

TEST_F(KorvenitPluginTest, TheRootSceneCarriesTheSdkObjectWithItsSettings) {
    // The loader can only create components whose types are known, so registration comes before
    // the load. The values checked below come from the scene's content.
    SdkTypes::Register(engine::TypeRegistry::Shared());
    engine::SceneLoader loader(world, assets);
    ASSERT_NE(loader.Load("Scenes/SdkRoot"), nullptr);
    auto* plugin = dynamic_cast<KorvenitPlugin*>(&KorvenitLocator::getPlugin());
    ASSERT_NE(plugin, nullptr);
    EXPECT_FLOAT_EQ(plugin->AdsInitDelay, 2.5f);
    EXPECT_FALSE(plugin->LoadRewardedAtInit);
    EXPECT_TRUE(plugin->LoadInterstitialAtInit);
    EXPECT_FLOAT_EQ(plugin->InterstitialMinimalDelay, 45);
    EXPECT_EQ(plugin->NativeMinimalShowRate, 7);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "Create dummy"));
    EXPECT_TRUE(InitedAfter(*plugin, Now()).has_value());
}

TEST(DummyPlugin, DoesNothingAndReportsAdsInited) {
    DummyPlugin dummy;
    bool ran = false;
    dummy.ExecuteWithDelay(0, [&] { ran = true; });
    EXPECT_FALSE(ran);
    // Ads count as initialized although the SDK does not, so code waiting only for ads goes on,
    // while code waiting for the SDK keeps waiting.
    EXPECT_TRUE(dummy.IsAdsInited());
    EXPECT_FALSE(dummy.IsSdkInited());
    EXPECT_FALSE(dummy.IsRewardedVideoLoaded());
    EXPECT_EQ(dummy.GetBannerHeightInPixels(), 0);
    EXPECT_EQ(dummy.GetUserIds(), "");
    EXPECT_EQ(dummy.GetReferrerInstallTime(), 0);
    EXPECT_EQ(dummy.GetAppleLinkPath(), std::nullopt);
    EXPECT_EQ(dummy.GetSceneObject(), nullptr);
}

TEST_F(KorvenitPluginTest, SendEventFormsReachTheRouterAsThePartsOfTheFacadeSay) {
    RecordingRouter* router = nullptr;
    KorvenitPlugin& plugin = MakePlugin(&router);
    const AnalyticsArgs pairs{{"level", 3}, {"ok", true}};
    // Of the seven calls, four reach the router. Empty arguments drop an event, forced or not, and
    // so does a repeated key, which is also logged as an error.
    plugin.SendEvent("none", AnalyticsNetwork::Amplitude, AnalyticsArgs{});
    plugin.SendEvent("twice", AnalyticsNetwork::Amplitude, AnalyticsArgs{{"k", 1}, {"k", 2}});
    plugin.SendEvent("pairs", AnalyticsNetwork::Morvalith, pairs);
    plugin.SendEvent("default", std::vector<AnalyticsNetwork>{}, pairs);
    plugin.SendEvent("plain", std::vector<AnalyticsNetwork>{});
    plugin.SendEventForced("forced", std::vector<AnalyticsNetwork>{AnalyticsNetwork::Firebase}, pairs);
    plugin.SendEventForced("forced-none", AnalyticsNetwork::Firebase, AnalyticsArgs{});
    // The trailing number is the network's enum value; brackets mean the list form was called. An
    // empty list goes out as [0], and a forced event for one network arrives as a list of one if
    // it was given as a list.
    const std::vector<std::string> expected{
        R"(SendEvent pairs {"level":3,"ok":true} 10)",
        R"(SendEvent default {"level":3,"ok":true} [0])",
        "SendEvent plain [0]",
        R"(SendEventForced forced {"level":3,"ok":true} [8])",
    };
    EXPECT_EQ(router->calls, expected);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "The event twice names the property k twice"));
}

TEST_F(KorvenitPluginTest, WithoutARouterOfItsOwnThePluginAddsOneThatReachesNothingBeforeItStarts) {
    KorvenitPlugin& plugin = MakePlugin();
    auto* router = plugin.Object().GetComponent<AnalyticsManager>();
    ASSERT_NE(router, nullptr);
    // The router was added by the plugin and has no wrappers yet, so these calls must pass without
    // an effect or a crash. The impression event does not depend on the router and is still
    // raised.
    plugin.SendEvent("e", AnalyticsNetwork::Amplitude, AnalyticsArgs{{"a", 1}});
    plugin.SetUserProperty("p", 1, AnalyticsNetwork::Amplitude);
    int impressions = 0;
    plugin.OnImpressionTrackedEvent().AddListener([&](const ImpressionData&) { ++impressions; });
    plugin.CallOnImpressionDataUpdate({"af_banner", "admob", 0.1, "USD", "t", "{}"});
    EXPECT_EQ(impressions, 1);
    EXPECT_TRUE(router->Wrappers().empty());
}

TEST_F(KorvenitPluginTest, PaidImpressionRaisesTheEventThenTracksRevenue) {
    RecordingRouter* router = nullptr;
    KorvenitPlugin& plugin = MakePlugin(&router);
    std::vector<std::string> seen;
    plugin.OnImpressionTrackedEvent().AddListener([&](const ImpressionData& impression) {
        seen.push_back(impression.adUnitFormat + " " + impression.networkName);
        // Runs inside the event, before any revenue has been recorded, which proves the order:
        // listeners first, then the router.
        EXPECT_TRUE(router->calls.empty());
    });
    plugin.CallOnImpressionDataUpdate({"af_rewarded", "yandex", 0.02, "USD", "Rewarded", "{}"});
    EXPECT_EQ(seen, std::vector<std::string>{"af_rewarded yandex"});
    EXPECT_EQ(router->calls, std::vector<std::string>{"TrackRevenue yandex Rewarded impression"});
}

TEST_F(KorvenitPluginTest, ForgetRequestGoesToTheNativeNetworkBeforeConsentIsAskedAgain) {
    RecordingRouter* router = nullptr;
    KorvenitPlugin& plugin = MakePlugin(&router);
    // The first consent has to end before the subscription below, or its closing would be taken
    // for the second one.
    SettleConsent();
    bool askedAgain = false;
    auto subscription = KorvenitLocator::UserPrivacyData().OnPrivacyDialogClose().Subscribe([&] {
        // When consent closes again, the forget request is still the last router call, so nothing
        // was sent between the two.
        EXPECT_EQ(router->calls.back(), "SendEvent forget_request 5");
        askedAgain = true;
    });
    plugin.RequestForgetUser();
    // The request is recorded inside the call itself, before any frame runs.
    EXPECT_EQ(router->calls.back(), "SendEvent forget_request 5");
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(askedAgain);
}

// Stands in for the real ads manager. Its fixed answers, loaded and a height of 50, differ from
// what the plugin says without a manager, false and 0, so a changed answer shows that the plugin
// now asks the manager.
class FakeAds : public IAdsManager {
public:
    explicit FakeAds(AdsManagerSettings settings) : settings(settings) {}
    AdsManagerSettings settings;
    int updates = 0;
    Event<> rewardedLoaded;

    void OnUpdate() override { ++updates; }
    Event<>& OnRewardedLoaded() override { return rewardedLoaded; }
    bool IsInterstitialLoaded() override { return true; }
    bool IsRewardedLoaded() override { return true; }
    bool IsRewardedShowing() override { return false; }
    void DisableAds() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial(std::function<void()>) override {}
    void LoadRewarded() override {}
    void ShowRewarded(std::function<void()>, std::function<void()>) override {}
    void ShowBanner(bool) override {}
    void HideBanner() override {}
    float GetBannerHeightInPixels() override { return 50; }
};

TEST_F(KorvenitPluginTest, AdsStartAfterTheirDelayWithTheComponentsSettings) {
    FakeAds* made = nullptr;
    // The factory is called once the ads delay has passed. The plugin owns the manager it returns,
    // and `made` only observes it, staying null until then.
    KorvenitPlugin::SetAdsManagerFactory([&](KorvenitPlugin&, const AdsManagerSettings& settings) {
        auto ads = std::make_unique<FakeAds>(settings);
        made = ads.get();
        return ads;
    });
    // Built by hand because MakePlugin finishes construction at once. The settings have to be
    // written between adding the component and finishing, so that the plugin starts with them.
    engine::SceneObject& object = world.BeginConstruction("Korvenit", nullptr);
    auto& plugin = object.AddComponent<KorvenitPlugin>();
    plugin.AdsInitDelay = 2;
    plugin.InterstitialMinimalDelay = 12;
    world.FinishConstruction(object);
    const double consent = SettleConsent();
    EXPECT_FALSE(plugin.IsAdsInited());
    EXPECT_FALSE(plugin.IsInterstitialLoaded());
    EXPECT_EQ(plugin.GetBannerHeightInPixels(), 0);
    while (!plugin.IsAdsInited() && Now() - consent < 5) Frame();
    EXPECT_NEAR(Now() - consent, 2.0, 2.0 / 60);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->settings.interstitialMinimalDelay, 12);
    EXPECT_TRUE(plugin.IsInterstitialLoaded());
    EXPECT_EQ(plugin.GetBannerHeightInPixels(), 50);
    int loaded = 0;
    plugin.OnRewardedAdsLoaded().AddListener([&] { ++loaded; });
    // The manager's own event is passed on to listeners of the plugin, who never deal with the
    // manager directly.
    made->rewardedLoaded.Raise();
    EXPECT_EQ(loaded, 1);
    Frame();
    EXPECT_GT(made->updates, 0);
    // The factory is static and its lambda refers to a local of this test, so it is cleared before
    // the tests that follow.
    KorvenitPlugin::SetAdsManagerFactory(nullptr);
}

}  // namespace
}  // namespace bw
