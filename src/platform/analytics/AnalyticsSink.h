#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bw::platform {

// Where the analytics services of this platform put what the game tells them: one JSON object per call,
// each naming the call ("call") and its arguments. The services are ours, so what they receive is kept
// for whoever inspects a run.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Record(std::string_view service, const nlohmann::ordered_json& call) = 0;
};

// Appends each call as one line to "analytics/<service>.jsonl" in the data folder. Main thread only.
class AnalyticsFiles final : public AnalyticsSink {
public:
    explicit AnalyticsFiles(const std::filesystem::path& dataFolder) : folder(dataFolder / "analytics") {}

    void Record(std::string_view service, const nlohmann::ordered_json& call) override;
    std::filesystem::path FileOf(std::string_view service) const;

private:
    std::filesystem::path folder;
    bool failureReported = false;
};

}  // namespace bw::platform
