#pragma once

#include <string>

#include "sdk/analytics/AbstractAnalytics.h"

namespace bw {

// The social SDK's app events. Its start initialises the social SDK with the token "facebook_app_id",
// which the SDK start-up waits for; events go to the SDK whether or not this wrapper started it.
class FacebookAnalytics final : public AbstractAnalyticsWithImpressionLevel {
public:
    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Facebook; }
    void Init(bool allowPersonalized, bool isNewUser) override;
    void SetCollectDataAvailable(bool) override {}
    void SetUserProperties(const JsonObject&) override {}
    void SetUserProperty(const std::string&, const JsonValue&) override {}
    void SetCustomerUserID(const std::string&) override {}
    void IncreaseSessionId() override {}
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const JsonObject& properties) override;
    void OnPause() override {}
    void TrackRevenue(const std::string&, double, const std::string&, const std::string&,
                      const std::string&) override {}
    void TrackPurchase(const std::string&, const std::string&, double, const std::string&,
                       const std::string&) override {}
    void TrackPurchase(const platform::Product&) override {}

    bool IsInited() const { return isInited; }

private:
    static void LogAppEvent(const std::string& name, const JsonObject* properties);

    bool isInited = false;
};

}  // namespace bw
