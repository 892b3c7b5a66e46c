#pragma once

#include <string>

#include "sdk/analytics/AbstractAnalytics.h"

namespace bw {

class KorvenitAds;

// The maker's native SDK as an analytics service: events only, through the native bridge of the SDK
// object, their properties folded into one text ("key: value; " for each pair).
class KorvenitAnalytics final : public AbstractAnalytics {
public:
    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Korvenit; }
    void Init(bool allowPersonalized, bool isNewUser) override;
    void SetCollectDataAvailable(bool) override {}
    void SetUserProperties(const JsonObject&) override {}
    void SetUserProperty(const std::string&, const JsonValue&) override {}
    void SetCustomerUserID(const std::string&) override {}
    void IncreaseSessionId() override {}
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const JsonObject& properties) override;
    void OnPause() override {}

    // The properties as the native SDK takes them.
    static std::string PropertiesText(const JsonObject& properties);

private:
    KorvenitAds* Bridge();

    bool isInited = false;
};

}  // namespace bw
