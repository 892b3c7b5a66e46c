/*
 * Answers each call of the SDK facade on the spot with a fixed value or an empty body, so callers
 * need no null check when no real SDK is there. Requests such as loading an ad or sending an event
 * drop their arguments, and the queries report a state that agrees with that: nothing loaded,
 * nothing showing. The only state is the three event objects, which exist so that listeners have
 * something to subscribe to.
 */
#pragma once

#include "sdk/IKorvenit.h"

namespace bw {

// The facade handed out when the scenes hold no SDK object: it keeps its events (never raised) and does
// nothing else. A game that waits for OnSdkInited does not start on it.
class DummyPlugin : public IKorvenit {
public:
    // Null is the normal answer here, so a caller has to test it before use.
    engine::SceneObject* GetSceneObject() override { return nullptr; }
    // The accessors return references to members, so a subscription made through one is valid only
    // while this object lives.
    Event<>& OnSdkInited() override { return sdkInited; }
    // Stays false for the whole run, which matches the silent event: a late listener that asks
    // here as well learns that start-up has not finished.
    bool IsSdkInited() const override { return false; }
    Event<const ImpressionData&>& OnImpressionTrackedEvent() override { return impressionTracked; }
    Event<>& OnRewardedAdsLoaded() override { return rewardedAdsLoaded; }

    bool IsInterstitialLoaded() override { return false; }
    bool IsRewardedVideoLoaded() override { return false; }
    bool IsRewardedVideoShowing() override { return false; }
    void DisableAds() override {}
    void ResetConsent() override {}
    void RequestForgetUser() override {}
    void LoadInterstitial() override {}
    // The callback is dropped, not called. Code that resumes the game from onClose would wait
    // forever, so ask IsInterstitialLoaded() first, which is false here.
    void ShowInterstitial(std::function<void()>) override {}
    void LoadRewarded() override {}
    // Neither callback runs, so no reward is granted and no close is reported.
    void ShowRewardedVideoAd(std::function<void()>, std::function<void()>) override {}
    void ShowBanner(bool) override {}
    void HideBanner() override {}
    float GetBannerHeightInPixels() override { return 0; }
    // True although IsSdkInited() is false: a wait for the ads alone passes, while a wait for the
    // SDK does not.
    bool IsAdsInited() override { return true; }
    // The callback is discarded, so work scheduled through this facade does not happen at all, not
    // even late.
    void ExecuteWithDelay(float, std::function<void()>) override {}

    void SetUserProperties(const JsonObject&, AnalyticsNetwork) override {}
    void SetUserProperty(const std::string&, const JsonValue&, AnalyticsNetwork) override {}
    void SetCustomerUserID(const std::string&, AnalyticsNetwork) override {}
    void IncreaseSessionId() override {}
    void SendEvent(const std::string&, const JsonObject&, AnalyticsNetwork) override {}
    void SendEvent(const std::string&, AnalyticsNetwork, const AnalyticsArgs&) override {}
    void SendEvent(const std::string&, const JsonObject&, const std::vector<AnalyticsNetwork>&) override {}
    void SendEvent(const std::string&, const std::vector<AnalyticsNetwork>&, const AnalyticsArgs&) override {}
    void SendEvent(const std::string&, AnalyticsNetwork) override {}
    void SendEvent(const std::string&, const std::vector<AnalyticsNetwork>&) override {}
    // The forced variants are dropped just like the plain ones.
    void SendEventForced(const std::string&, const JsonObject&, AnalyticsNetwork) override {}
    void SendEventForced(const std::string&, AnalyticsNetwork, const AnalyticsArgs&) override {}
    void SendEventForced(const std::string&, const JsonObject&,
                         const std::vector<AnalyticsNetwork>&) override {}
    void SendEventForced(const std::string&, const std::vector<AnalyticsNetwork>&,
                         const AnalyticsArgs&) override {}
    void SendEventForced(const std::string&, AnalyticsNetwork) override {}
    void SendEventForced(const std::string&, const std::vector<AnalyticsNetwork>&) override {}
    void ImpressionLevelTrackPurchase(const platform::Product&) override {}
    void ImpressionLevelTrackPurchase(const std::string&, const std::string&, double, const std::string&,
                                      const std::string&) override {}
    void CallOnImpressionDataUpdate(const ImpressionData&) override {}

    std::optional<std::string> GetUserIds() override { return ""; }
    std::optional<std::string> GetReferrer() override { return ""; }
    int64_t GetReferrerInstallTime() override { return 0; }
    std::optional<std::string> GetAppleLinkPath() override { return std::nullopt; }

private:
    Event<> sdkInited;
    Event<const ImpressionData&> impressionTracked;
    Event<> rewardedAdsLoaded;
};

}  // namespace bw
