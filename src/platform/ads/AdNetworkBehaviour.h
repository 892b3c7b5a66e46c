#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace bw::engine {
class Resources;
}

namespace bw::platform {

// How one simulated ad network answers. The game reads it from the content asset
// "Resources/AdNetworks.json" (one object per network name, fields as below); tests set it directly.
struct AdNetworkBehaviour {
    // "fill_rate": the share of loads that get an ad, 0 to 1.
    double fillRate = 1;
    // "latency": real seconds from a load to its answer.
    double latency = 1;
    // "failures": the next loads that fail with "failure", whatever the fill rate.
    int failures = 0;
    std::string failure = "Network error";
    // "no_fill": the message of a load that the fill rate left without an ad.
    std::string noFill = "No fill";
    // "show_failure": when set, every show fails with it.
    std::string showFailure;
    // "duration": seconds a full-screen ad counts down before it offers its close button; a rewarded ad
    // has earned its reward then.
    double duration = 5;
    // "close_after": the player closes a full-screen ad after so many seconds. Without it the ad waits for
    // its close button, or, without a screen to show on, closes when its countdown ends.
    std::optional<double> closeAfter;
    // "reward_delay": seconds after the countdown's end that a rewarded ad reports its reward (a network
    // that reports it late, after the close).
    double rewardDelay = 0;
    // "reports_close": false for a network that never reports a close (a lost close).
    bool reportsClose = true;
    // "revenue_micros", "currency", "precision": what one impression pays.
    int64_t revenueMicros = 2500;
    std::string currency = "USD";
    int precision = 3;
    // "adapter": the class name of the mediation adapter that serves the ads ("" for the network's own).
    std::string adapter;
    // "partner_failure": when set, the network's partner SDK fails every call with it.
    std::string partnerFailure;
    // "banner_height": the banner's height in pixels.
    float bannerHeight = 50;
    // "seed": the seed of the fill draws.
    uint64_t seed = 1;

    // Throws std::exception on a value of the wrong kind or out of range.
    static AdNetworkBehaviour FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;

    // The behaviours of a content asset by network name; empty (logged) when it is missing or unusable.
    static std::map<std::string, AdNetworkBehaviour> Read(const engine::Resources& resources,
                                                          const std::string& relativePath);
};

}  // namespace bw::platform
