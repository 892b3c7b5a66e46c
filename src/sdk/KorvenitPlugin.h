#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "sdk/IKorvenit.h"
#include "sdk/ads/IAdsManager.h"

namespace bw {

class IAnalyticsRouter;
class KorvenitAds;

// The SDK object: a component of the game's first scene that makes itself the one SDK of the run, kept
// across scene loads, and orders the SDK's start-up. Consent is settled first; then the native SDK is
// started, the analytics services 1 s later, "SDK initialized" comes after 1.5 s and a wait of up to 5 s
// of frame time for the social SDK, and the ad networks start after AdsInitDelay. It is also the one way
// back to the main thread for callbacks of other threads (ExecuteWithDelay).
class KorvenitPlugin : public engine::Component, public IKorvenit {
public:
    using AdsManagerFactory =
        std::function<std::unique_ptr<IAdsManager>(KorvenitPlugin&, const AdsManagerSettings&)>;

    // Settings of the scene's component.
    float AdsInitDelay = 5;
    bool LoadInterstitialAtInit = true;
    bool LoadRewardedAtInit = true;
    float InterstitialMinimalDelay = 30;
    int NativeMinimalShowRate = 20;

    void Fields(engine::FieldVisitor& v) override;

    // Makes the ads manager in place of the SDK's own (AdsManager over the world's ad networks) when the
    // ads start; none restores the SDK's own.
    static void SetAdsManagerFactory(AdsManagerFactory factory);

    // Raised every frame.
    Event<>& OnUpdateEvent() { return updateEvent; }

    engine::SceneObject* GetSceneObject() override { return &Object(); }
    Event<>& OnSdkInited() override { return sdkInitedEvent; }
    bool IsSdkInited() const override { return sdkInited; }
    Event<const ImpressionData&>& OnImpressionTrackedEvent() override { return impressionTracked; }
    Event<>& OnRewardedAdsLoaded() override { return rewardedAdsLoaded; }

    bool IsInterstitialLoaded() override;
    bool IsRewardedVideoLoaded() override;
    bool IsRewardedVideoShowing() override;
    void DisableAds() override;
    void ResetConsent() override;
    void RequestForgetUser() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void()> onClose) override;
    void LoadRewarded() override;
    void ShowRewardedVideoAd(std::function<void()> onWatchCompleted, std::function<void()> onClose) override;
    void ShowBanner(bool positionAtBottom) override;
    void HideBanner() override;
    float GetBannerHeightInPixels() override;
    bool IsAdsInited() override { return adsManager != nullptr; }

    void ExecuteWithDelay(float delay, std::function<void()> callback) override;

    void SetUserProperties(const JsonObject& properties, AnalyticsNetwork target) override;
    void SetUserProperty(const std::string& title, const JsonValue& value, AnalyticsNetwork target) override;
    void SetCustomerUserID(const std::string& id, AnalyticsNetwork target) override;
    void IncreaseSessionId() override;
    void SendEvent(const std::string& name, const JsonObject& properties, AnalyticsNetwork target) override;
    void SendEvent(const std::string& name, AnalyticsNetwork target, const AnalyticsArgs& args) override;
    void SendEvent(const std::string& name, const JsonObject& properties,
                   const std::vector<AnalyticsNetwork>& targets) override;
    void SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets,
                   const AnalyticsArgs& args) override;
    void SendEvent(const std::string& name, AnalyticsNetwork target) override;
    void SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets) override;
    void SendEventForced(const std::string& name, const JsonObject& properties,
                         AnalyticsNetwork target) override;
    void SendEventForced(const std::string& name, AnalyticsNetwork target,
                         const AnalyticsArgs& args) override;
    void SendEventForced(const std::string& name, const JsonObject& properties,
                         const std::vector<AnalyticsNetwork>& targets) override;
    void SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& targets,
                         const AnalyticsArgs& args) override;
    void SendEventForced(const std::string& name, AnalyticsNetwork target) override;
    void SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& targets) override;
    void ImpressionLevelTrackPurchase(const platform::Product& product) override;
    void ImpressionLevelTrackPurchase(const std::string& productId, const std::string& currencyCode,
                                      double unitPrice, const std::string& receipt,
                                      const std::string& signature) override;
    void CallOnImpressionDataUpdate(const ImpressionData& impression) override;

    std::optional<std::string> GetUserIds() override;
    std::optional<std::string> GetReferrer() override;
    int64_t GetReferrerInstallTime() override;
    std::optional<std::string> GetAppleLinkPath() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct PendingExecution {
        float delay;
        std::function<void()> action;
    };

    void OnPolicyCheckerClosed();
    void InitAndLoadNextScene();
    void Init(std::function<void()> onInited);
    void InitAnalytics();
    engine::Task<void> WaitForSocialSdk(std::function<void()> onInited);
    void InitAds();
    engine::Task<void> DelayedRun(float delay, std::function<void()> action);
    bool IsSocialSdkInitialized() const;
    bool IsSocialSdkLeftOff() const;

    static engine::Handle<KorvenitPlugin>& Instance();
    static AdsManagerFactory& Factory();

    bool preInited = false;
    bool inited = false;
    bool sdkInited = false;
    IAnalyticsRouter* analyticsManager = nullptr;
    std::unique_ptr<IAdsManager> adsManager;
    KorvenitAds* korvenitAds = nullptr;
    engine::CancellationSource runs;

    std::mutex pendingLock;
    std::vector<PendingExecution> pendingExecutions;

    Event<> sdkInitedEvent;
    Event<const ImpressionData&> impressionTracked;
    Event<> rewardedAdsLoaded;
    Event<> gdprDialogClosed;
    Event<> updateEvent;
    engine::Subscription initOnConsent;
    engine::Subscription rewardedLoadedRelay;
};

}  // namespace bw
