/*
 * Numbers the ad types for which SettingsSDK picks a network queue.
 */
#pragma once

#include <cstdint>

namespace bw {

enum class AdTypes : int32_t { Interstitial = 0, Rewarded = 1, Banner = 2 };

}  // namespace bw
