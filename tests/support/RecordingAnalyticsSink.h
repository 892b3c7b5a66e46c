#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsSink.h"

namespace bw::test {

// Keeps every call the analytics services record, with the service's name, for a test to read.
class RecordingAnalyticsSink final : public platform::AnalyticsSink {
public:
    struct Call {
        std::string service;
        nlohmann::ordered_json call;
    };
    std::vector<Call> calls;

    void Record(std::string_view service, const nlohmann::ordered_json& call) override {
        calls.push_back({std::string(service), call});
    }

    // The calls of one service named `call` (such as "logEvent").
    std::vector<nlohmann::ordered_json> Of(std::string_view service, std::string_view call) const {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& c : calls) {
            if (c.service == service && c.call.value("call", "") == call) found.push_back(c.call);
        }
        return found;
    }
    // The names of the events a service sent, in order (Adjust's by token).
    std::vector<std::string> Events(std::string_view service) const {
        std::vector<std::string> names;
        for (const auto& c : calls) {
            if (c.service != service) continue;
            const std::string call = c.call.value("call", "");
            if (call == "logEvent" || call == "logAppEvent") names.push_back(c.call.value("name", ""));
            if (call == "trackEvent") names.push_back(c.call.value("token", ""));
        }
        return names;
    }
};

}  // namespace bw::test
