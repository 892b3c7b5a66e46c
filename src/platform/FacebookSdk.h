#pragma once

#include <functional>
#include <string>

#include "platform/analytics/AnalyticsSink.h"

namespace bw::platform {

// The social SDK: its start-up state, which it reports once its analytics service has started it, and
// our stand-in for its app events, each recorded as it would be sent ("facebook" in the sink; without a
// sink nothing is kept). Main thread only.
class FacebookSdk {
public:
    static constexpr const char* Service = "facebook";
    using Json = nlohmann::ordered_json;

    explicit FacebookSdk(AnalyticsSink* sink = nullptr) : sink(sink) {}

    bool IsInitialized() const { return initialized; }
    void Initialize() { initialized = true; }
    // True when its analytics service was left off for the run (the player did not allow personalised
    // data): the SDK is not started, so nobody waits for it.
    bool IsLeftOff() const { return leftOff && !initialized; }
    void ReportLeftOff() { leftOff = true; }
    // Starts the SDK for the app id and reports through onInitialized, at once.
    void Init(const std::string& appId, const std::string& javascriptLocale,
              const std::function<void()>& onInitialized);
    void ActivateApp();
    void SetAutoLogAppEventsEnabled(bool enabled) { autoLogAppEvents = enabled; }
    void SetAdvertiserIDCollectionEnabled(bool enabled) { advertiserIdCollection = enabled; }
    void SetAdvertiserTrackingEnabled(bool enabled) { advertiserTracking = enabled; }
    // Throws std::logic_error before the SDK is initialised, as the SDK does.
    void LogAppEvent(const std::string& name, float valueToSum, const Json& parameters = Json::object());

    bool AutoLogsAppEvents() const { return autoLogAppEvents; }

private:
    void Record(const Json& call);

    AnalyticsSink* sink;
    bool initialized = false;
    bool leftOff = false;
    bool autoLogAppEvents = false;
    bool advertiserIdCollection = false;
    bool advertiserTracking = false;
};

}  // namespace bw::platform
