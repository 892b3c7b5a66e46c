#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Event.h"
#include "platform/Product.h"
#include "sdk/ImpressionData.h"
#include "sdk/JsonValue.h"
#include "sdk/Networks.h"

namespace bw {

namespace engine {
class SceneObject;
}

// The (key, value) pairs of an analytics call; the keys must be distinct.
using AnalyticsArgs = std::vector<std::pair<std::string, JsonValue>>;

// The maker's SDK as the rest of the game reaches it: one facade, handed out by KorvenitLocator. Every
// member belongs to the main thread except ExecuteWithDelay, which any thread may call.
class IKorvenit {
public:
    virtual ~IKorvenit() = default;

    virtual engine::SceneObject* GetSceneObject() = 0;

    // Raised once per run on the main thread when the SDK's start-up is done. It does not replay: a
    // listener added afterwards never hears it, so late listeners ask IsSdkInited() as well.
    virtual Event<>& OnSdkInited() = 0;
    virtual bool IsSdkInited() const = 0;
    virtual Event<const ImpressionData&>& OnImpressionTrackedEvent() = 0;
    virtual Event<>& OnRewardedAdsLoaded() = 0;

    virtual bool IsInterstitialLoaded() = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual bool IsRewardedVideoShowing() = 0;
    virtual void DisableAds() = 0;
    virtual void ResetConsent() = 0;
    virtual void RequestForgetUser() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::function<void()> onClose) = 0;
    virtual void LoadRewarded() = 0;
    virtual void ShowRewardedVideoAd(std::function<void()> onWatchCompleted,
                                     std::function<void()> onClose) = 0;
    virtual void ShowBanner(bool positionAtBottom) = 0;
    virtual void HideBanner() = 0;
    virtual float GetBannerHeightInPixels() = 0;
    virtual bool IsAdsInited() = 0;

    // Runs `callback` once on the main thread after `delay` seconds of real time, never inside the call.
    virtual void ExecuteWithDelay(float delay, std::function<void()> callback) = 0;

    virtual void SetUserProperties(const JsonObject& properties, AnalyticsNetwork target) = 0;
    virtual void SetUserProperty(const std::string& title, const JsonValue& value,
                                 AnalyticsNetwork target) = 0;
    virtual void SetCustomerUserID(const std::string& id, AnalyticsNetwork target) = 0;
    virtual void IncreaseSessionId() = 0;
    virtual void SendEvent(const std::string& name, const JsonObject& properties,
                           AnalyticsNetwork target) = 0;
    virtual void SendEvent(const std::string& name, AnalyticsNetwork target, const AnalyticsArgs& args) = 0;
    virtual void SendEvent(const std::string& name, const JsonObject& properties,
                           const std::vector<AnalyticsNetwork>& targets) = 0;
    virtual void SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets,
                           const AnalyticsArgs& args) = 0;
    virtual void SendEvent(const std::string& name, AnalyticsNetwork target) = 0;
    virtual void SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets) = 0;
    virtual void SendEventForced(const std::string& name, const JsonObject& properties,
                                 AnalyticsNetwork target) = 0;
    virtual void SendEventForced(const std::string& name, AnalyticsNetwork target,
                                 const AnalyticsArgs& args) = 0;
    virtual void SendEventForced(const std::string& name, const JsonObject& properties,
                                 const std::vector<AnalyticsNetwork>& targets) = 0;
    virtual void SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& targets,
                                 const AnalyticsArgs& args) = 0;
    virtual void SendEventForced(const std::string& name, AnalyticsNetwork target) = 0;
    virtual void SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& targets) = 0;
    virtual void ImpressionLevelTrackPurchase(const platform::Product& product) = 0;
    virtual void ImpressionLevelTrackPurchase(const std::string& productId, const std::string& currencyCode,
                                              double unitPrice, const std::string& receipt,
                                              const std::string& signature) = 0;
    virtual void CallOnImpressionDataUpdate(const ImpressionData& impression) = 0;

    // The native SDK's user ids, install referrer and its install time; none (0) while the SDK has no
    // native bridge.
    virtual std::optional<std::string> GetUserIds() = 0;
    virtual std::optional<std::string> GetReferrer() = 0;
    virtual int64_t GetReferrerInstallTime() = 0;
    // The token "apple_link_path" of the SDK id settings.
    virtual std::optional<std::string> GetAppleLinkPath() = 0;
};

}  // namespace bw
