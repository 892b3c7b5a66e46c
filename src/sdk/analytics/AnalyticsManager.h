#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "sdk/analytics/AbstractAnalytics.h"
#include "sdk/analytics/IAnalyticsRouter.h"

namespace bw {

// The analytics router: a component of the SDK object that starts the analytics services the consent
// allows, once per run, and hands each call to the started wrappers of its target. Until SetValues runs
// every call reaches nothing. Exceptions of a wrapper end the call and reach the caller, except in the
// revenue and five-value purchase calls, where each wrapper is guarded and the next one still called.
// Main thread only.
class AnalyticsManager : public engine::Component, public IAnalyticsRouter {
public:
    // The platform's API level, read where the platform has one; 21 when it cannot be read.
    using ApiLevelSource = std::function<int()>;
    static constexpr int DefaultApiLevel = 21;
    // The first API level on which Amplitude is started.
    static constexpr int AmplitudeMinApiLevel = 21;

    static void SetApiLevelSource(ApiLevelSource source);
    static int GetAndroidSdkVersion();

    void SetValues(bool allowPersonalized) override;
    void SetUserProperties(const JsonObject& properties, AnalyticsNetwork target) override;
    void SetUserProperty(const std::string& title, const JsonValue& value, AnalyticsNetwork target) override;
    void SetCustomerUserID(const std::string& id, AnalyticsNetwork target) override;
    void IncreaseSessionId() override;
    void SendEvent(const std::string& name, const JsonObject& properties, AnalyticsNetwork target) override;
    void SendEvent(const std::string& name, const JsonObject& properties,
                   const std::vector<AnalyticsNetwork>& targets) override;
    void SendEvent(const std::string& name, AnalyticsNetwork target) override;
    void SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets) override;
    void SendEventForced(const std::string& name, const JsonObject& properties,
                         AnalyticsNetwork target) override;
    void SendEventForced(const std::string& name, const JsonObject& properties,
                         const std::vector<AnalyticsNetwork>& targets) override;
    void SendEventForced(const std::string& name, AnalyticsNetwork target) override;
    void SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& targets) override;
    void ImpressionLevelTrackPurchase(const platform::Product& product) override;
    void ImpressionLevelTrackPurchase(const std::string& productId, const std::string& currencyCode,
                                      double unitPrice, const std::string& receipt,
                                      const std::string& signature) override;
    void ImpressionLevelTrackRevenue(const std::string& item, double revenue, const std::string& currency,
                                     const std::string& title, const std::string& category) override;

    // Gives every service of the SDK's list, started or not, the player's choice on data collection.
    void SetOptOut(bool allowCollectData);

    const std::vector<AbstractAnalytics*>& Wrappers() const { return analyticsNetworksWrappers; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReportLeftOff(AnalyticsNetwork network);
    template <class Call>
    void ForTarget(AnalyticsNetwork target, Call&& call);
    template <class Call>
    void ForImpressionLevel(Call&& call);
    void PauseAll();

    std::vector<AbstractAnalytics*> analyticsNetworksWrappers;
    engine::Subscription pause;
    engine::Subscription focus;
};

}  // namespace bw
