#pragma once

#include <string>

#include "sdk/analytics/AbstractAnalytics.h"
#include "sdk/analytics/AnalyticsSupport.h"

namespace bw {

// The Firebase service, for personalised players only. Once its dependencies resolve it sends its own
// events ("retention_1", the rewarded tiers "rew_N") and starts the SDK's one remote-configuration fetch
// of the run, whose end it reports to the device's platform::FirebaseAnalytics flags.
class FirebaseAnalytics final : public AbstractAnalyticsWithImpressionLevel {
public:
    static constexpr const char* FirstOpenKey = "f34f43gh565hg2g234g4_fib_first_open_sent";
    static constexpr const char* RetentionKey = "f34f43gh565hg2g234g4_fib_retention1_sent";
    static constexpr const char* RewardedCounterKey = "f34f43gh565hg2g234g4_fib_rewarded_counter";
    static constexpr size_t MaxPropertyNameLength = 24;
    static constexpr size_t MaxPropertyValueLength = 36;

    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Firebase; }
    void Init(bool allowPersonalized, bool isNewUser) override;
    void SetCollectDataAvailable(bool isAvailable) override;
    void SetUserProperties(const JsonObject& properties) override;
    void SetUserProperty(const std::string& title, const JsonValue& value) override;
    void SetCustomerUserID(const std::string& id) override;
    void IncreaseSessionId() override {}
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const JsonObject& properties) override;
    void OnPause() override {}
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                      const std::string& title, const std::string& category) override;
    void TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                       const std::string& receipt, const std::string& signature) override;
    void TrackPurchase(const platform::Product& product) override;

    bool IsInited() const { return isInited; }
    // Whether the dependencies resolved and collection is on: the wrapper's calls reach the service.
    bool HasApp() const { return app; }

private:
    void OnReady();
    void SendCustomEvents();
    void FetchRemoteConfig();

    bool isInited = false;
    bool app = false;
    // The remote configuration is fetched once per run, whatever happens to the app afterwards.
    bool fetchStarted = false;
    analytics::DelayedCalls delayed;
};

}  // namespace bw
