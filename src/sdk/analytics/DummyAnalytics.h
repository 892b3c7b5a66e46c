#pragma once

#include <string>

#include "sdk/analytics/AbstractAnalytics.h"

namespace bw {

// The wrapper of every service this build does not serve: it only logs what it is given.
class DummyAnalytics final : public AbstractAnalytics {
public:
    AnalyticsNetwork GetType() const override { return AnalyticsNetwork::Dummy; }
    void Init(bool, bool) override { isInited = true; }
    void SetCollectDataAvailable(bool) override {}
    void SetUserProperties(const JsonObject& properties) override;
    void SetUserProperty(const std::string& title, const JsonValue& value) override;
    void SetCustomerUserID(const std::string& id) override;
    void IncreaseSessionId() override {}
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const JsonObject& properties) override;
    void OnPause() override {}

    bool IsInited() const { return isInited; }

private:
    bool isInited = false;
};

}  // namespace bw
