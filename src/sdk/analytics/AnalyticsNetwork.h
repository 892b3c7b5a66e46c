#pragma once

#include <cstdint>

namespace bw {

// The analytics service an analytics call is meant for.
enum class AnalyticsNetwork : int32_t {
    Amplitude = 0,
    AppsFlyer = 1,
    Facebook = 2,
    Kochava = 3,
    EngineAnalytics = 4,
    // The maker's native SDK.
    Korvenit = 5,
    Tenjin = 6,
    Dummy = 7,
    Firebase = 8,
    AppMetrica = 9,
    Morvalith = 10,
    Adjust = 11,
};

}  // namespace bw
