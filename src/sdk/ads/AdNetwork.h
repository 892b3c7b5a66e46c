#pragma once

#include <cstdint>

namespace bw {

// The ad networks by their SDK codes; this build has network objects only for Admob and Yandex (and the
// native SDK, which serves no ads here).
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

}  // namespace bw
