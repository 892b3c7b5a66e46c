#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsSink.h"

namespace bw::platform {

// What the Adjust SDK is started with.
struct AdjustConfig {
    std::string appToken;
    std::string environment = "production";
    std::string logLevel = "error";
    bool sendInBackground = false;
    bool eventBuffering = false;
    std::string urlStrategy;
};

// One event to track: its token, an optional revenue and the parameters the callbacks and partners get.
struct AdjustEvent {
    std::string token;
    std::optional<std::pair<double, std::string>> revenue;  // amount and currency code
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
    std::string transactionId;
};

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    int impressionsCount = 0;
    std::string network;
    std::string adUnit;
    std::string placement;
};

// Our stand-in for the Adjust SDK: started once with its configuration, it records each event and ad
// revenue it would send ("adjust" in the sink), and sends nothing before its start or while disabled.
// Main thread only.
class AdjustSdk {
public:
    static constexpr const char* Service = "adjust";

    explicit AdjustSdk(AnalyticsSink& sink) : sink(sink) {}

    void Start(const AdjustConfig& config);
    void SetEnabled(bool value);
    void TrackEvent(const AdjustEvent& event);
    void TrackAdRevenue(const AdjustAdRevenue& revenue);

    bool IsStarted() const { return started; }
    bool IsEnabled() const { return enabled; }

private:
    bool Sends() const { return started && enabled; }

    AnalyticsSink& sink;
    bool started = false;
    bool enabled = true;
};

}  // namespace bw::platform
