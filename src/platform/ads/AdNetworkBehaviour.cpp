/*
 * Converts the settings of simulated ad networks between JSON and AdNetworkBehaviour. Read
 * resolves and loads a file, tests its limits, parses it and passes each entry to FromJson, which
 * throws on a bad value. Read turns such errors into one log entry and an empty map, so a caller
 * cannot tell a broken file from one without networks.
 */
#include "platform/ads/AdNetworkBehaviour.h"

#include <stdexcept>

#include "engine/io/FileSystem.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace bw::platform {
namespace {

constexpr const char* Context = "SimulatedAds";
constexpr engine::InputLimits Limits{64u << 10, 4};

double NonNegative(const nlohmann::json& json, const char* key, double fallback) {
    const double value = json.value(key, fallback);
    if (!(value >= 0)) throw std::runtime_error(std::string("\"") + key + "\" must be a number of 0 or more");
    return value;
}

}  // namespace

AdNetworkBehaviour AdNetworkBehaviour::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("a network's behaviour must be an object");
    // Starts from the struct's defaults and passes each field as its own fallback, so an entry
    // needs to name only what differs.
    AdNetworkBehaviour b;
    b.fillRate = NonNegative(json, "fill_rate", b.fillRate);
    // NonNegative has covered the lower bound; exactly 1 is allowed.
    if (b.fillRate > 1) throw std::runtime_error("\"fill_rate\" must lie between 0 and 1");
    b.latency = NonNegative(json, "latency", b.latency);
    // The cast drops any fraction, so 2.9 becomes 2.
    b.failures = static_cast<int>(NonNegative(json, "failures", b.failures));
    b.failure = json.value("failure", b.failure);
    b.noFill = json.value("no_fill", b.noFill);
    b.showFailure = json.value("show_failure", b.showFailure);
    b.duration = NonNegative(json, "duration", b.duration);
    // Tested for presence because the field is optional: an explicit 0 differs from no value. The
    // fallback is not used here, as the key exists.
    if (json.contains("close_after")) b.closeAfter = NonNegative(json, "close_after", 0);
    b.rewardDelay = NonNegative(json, "reward_delay", b.rewardDelay);
    b.reportsClose = json.value("reports_close", b.reportsClose);
    // Goes through double, which holds whole numbers exactly up to 2^53.
    b.revenueMicros =
        static_cast<int64_t>(NonNegative(json, "revenue_micros", static_cast<double>(b.revenueMicros)));
    b.currency = json.value("currency", b.currency);
    b.precision = json.value("precision", b.precision);
    b.adapter = json.value("adapter", b.adapter);
    b.partnerFailure = json.value("partner_failure", b.partnerFailure);
    b.bannerHeight = static_cast<float>(NonNegative(json, "banner_height", b.bannerHeight));
    b.seed = json.value("seed", b.seed);
    return b;
}

// Writes the same keys that FromJson reads. A new field needs its key in both, or it is lost when
// the output is read back.
nlohmann::json AdNetworkBehaviour::ToJson() const {
    nlohmann::json json{{"fill_rate", fillRate},
                        {"latency", latency},
                        {"failures", failures},
                        {"failure", failure},
                        {"no_fill", noFill},
                        {"show_failure", showFailure},
                        {"duration", duration},
                        {"reward_delay", rewardDelay},
                        {"reports_close", reportsClose},
                        {"revenue_micros", revenueMicros},
                        {"currency", currency},
                        {"precision", precision},
                        {"adapter", adapter},
                        {"partner_failure", partnerFailure},
                        {"banner_height", bannerHeight},
                        {"seed", seed}};
    // Left out when unset, since FromJson would take any number written here as a set value.
    if (closeAfter) json["close_after"] = *closeAfter;
    return json;
}

std::map<std::string, AdNetworkBehaviour> AdNetworkBehaviour::Read(const engine::Resources& resources,
                                                                   const std::string& relativePath) {
    const auto file = resources.Resolve(relativePath);
    if (!file) {
        engine::Log::Error(relativePath + ": the ad networks' settings lie outside the content folder",
                           Context);
        return {};
    }
    std::string text;
    // The size limit applies to the read itself, so an oversized file is refused before any
    // parsing.
    if (auto status = engine::FileSystem::ReadAll(*file, text, Limits.maxBytes); !status) {
        engine::Log::Error(file->string() + ": " + status.message, Context);
        return {};
    }
    try {
        // Runs before the parse, so text beyond the limits never reaches the parser; its exception
        // ends in the outer handler.
        Limits.CheckJsonText(text, file->string());
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::runtime_error("the settings must be an object of networks");
        std::map<std::string, AdNetworkBehaviour> behaviours;
        for (const auto& [name, value] : json.items()) {
            // Adds the network's name to the error and throws again, so one bad entry discards the
            // whole map, including networks already read. A fill_rate of 2 under "x" is logged as
            // the path followed by "x": "fill_rate" must lie between 0 and 1.
            try {
                behaviours.emplace(name, FromJson(value));
            } catch (const std::exception& error) {
                throw std::runtime_error("\"" + name + "\": " + error.what());
            }
        }
        return behaviours;
    } catch (const std::exception& error) {
        engine::Log::Error(file->string() + ": " + error.what(), Context);
        return {};
    }
}

}  // namespace bw::platform
