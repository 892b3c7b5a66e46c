#pragma once

#include <cstdint>

namespace bw {

// The networks of the maker's SDK by their SDK codes: the ad networks (this build has network objects only
// for Admob and Yandex, and the native SDK, which serves no ads here) and the analytics services an
// analytics call is meant for.
enum class AdNetwork : int32_t {
    KorvenitAds = 0,
    Admob = 1,
    Vungle = 3,
    Adcolony = 4,
    Tapjoy = 5,
    Facebook = 6,
    Applovin = 7,
    Chartboost = 8,
    None = 9,
    IronSource = 10,
    AppNext = 11,
    Mopub = 12,
    Dummy = 13,
    Yandex = 14,
};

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
