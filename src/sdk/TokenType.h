#pragma once

#include <cstdint>

namespace bw {

// The tokens of the SDK id settings that the ad networks and the analytics services read, by type. A
// type's name, lower-cased, is the token's name in the settings.
enum class TokenType : int32_t {
    Admob_Interstitial,
    Admob_Interstitial_Main,
    Admob_Rewarded,
    Admob_Rewarded_Main,
    Admob_Banner,
    Admob_Banner_Main,
    Yandex_Interstitial,
    Yandex_Rewarded,
    Apple_Link_Path,
    Amplitude,
    Amplitude_Platform,
    Amplitude_Countries,
    Facebook_App_Id,
    Adjust_App_Token,
    Adjust_Events,
};

}  // namespace bw
