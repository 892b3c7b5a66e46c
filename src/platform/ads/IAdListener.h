#pragma once

#include <cstdint>
#include <string>

namespace bw::platform {

// What an ad's impression paid.
struct AdValue {
    int64_t micros = 0;
    std::string currency;
    int precision = 0;

    // The precision as the device's SDK names it.
    const char* PrecisionName() const {
        switch (precision) {
            case 1:
                return "Estimated";
            case 2:
                return "PublisherProvided";
            case 3:
                return "Precise";
            default:
                return "Unknown";
        }
    }
};

// What a simulated ad reports, on the networks' callback thread. A listener must not call back into the
// ad it listens to from these calls: it hands the news to its own side (a flag, a queue, the main thread).
class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void OnAdLoaded() {}
    virtual void OnAdFailedToLoad(const std::string& /*message*/) {}
    virtual void OnAdFailedToShow(const std::string& /*message*/) {}
    virtual void OnAdPaid(const AdValue& /*value*/) {}
    // The impression data as JSON text ({"revenueUSD": ...}).
    virtual void OnAdImpression(const std::string& /*json*/) {}
    virtual void OnAdRewarded() {}
    virtual void OnAdClosed() {}
};

}  // namespace bw::platform
