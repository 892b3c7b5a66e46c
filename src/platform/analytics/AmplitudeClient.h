#pragma once

#include <string>

#include "platform/analytics/AnalyticsSink.h"

namespace bw::platform {

// Our stand-in for the Amplitude SDK's instance: it keeps its settings and records each event, user
// property and revenue it would send ("amplitude" in the sink). Like the SDK it sends nothing before
// init or while the user opted out. Main thread only.
class AmplitudeClient {
public:
    static constexpr const char* Service = "amplitude";
    using Json = nlohmann::ordered_json;

    explicit AmplitudeClient(AnalyticsSink& sink) : sink(sink) {}

    void trackSessionEvents(bool enabled) { sessionEvents = enabled; }
    void init(const std::string& apiKey);
    void setOptOut(bool value);
    void enableLogging(bool enabled) { logging = enabled; }

    void setUserProperties(const Json& properties);
    void setUserProperty(const std::string& name, const Json& value);
    void logEvent(const std::string& name, const Json& properties = Json::object());
    void logRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, const std::string& revenueType,
                    const Json& properties = Json::object());

    // The id the events of this device carry: the machine's, stable across runs.
    std::string getDeviceId() const;

    bool IsInitialized() const { return !apiKey.empty(); }
    bool IsOptedOut() const { return optOut; }
    bool TracksSessionEvents() const { return sessionEvents; }

private:
    bool Sends() const { return IsInitialized() && !optOut; }

    AnalyticsSink& sink;
    std::string apiKey;
    bool optOut = false;
    bool sessionEvents = true;
    bool logging = true;
};

}  // namespace bw::platform
