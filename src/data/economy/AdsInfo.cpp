/*
 * Stores a new interstitial cooldown and logs it; the getter builds its time span from the stored
 * seconds on every call.
 */
#include "data/economy/AdsInfo.h"

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"

namespace bw {

void AdsInfo::SetInterstitialCooldown(uint16_t seconds) {
    interstitialCooldown = seconds;
    engine::Log::Info(engine::CompositeFormat::FormatInvariant("Update interstitial cooldown {0}", seconds),
                      "AdsInfo");
}

}  // namespace bw
