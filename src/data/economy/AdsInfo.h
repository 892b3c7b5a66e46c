#pragma once

#include <cstdint>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// The ads' settings: the interstitial cooldown (whole seconds, 16 bits; the remote balance sets it once per
// run) and whether a shown rewarded video restarts it.
class AdsInfo final : public engine::Asset {
public:
    engine::TimeSpan InterstitialCooldown() const {
        return engine::TimeSpan::FromSeconds(interstitialCooldown);
    }
    bool RewardedVideoResetsInterstitialCooldown() const { return rewardedVideoResetsInterstitialCooldown; }
    void SetInterstitialCooldown(uint16_t seconds);

    void Fields(engine::FieldVisitor& v) override {
        v("interstitialCooldown", interstitialCooldown);
        v("rewardedVideoResetsInterstitialCooldown", rewardedVideoResetsInterstitialCooldown);
    }

private:
    uint16_t interstitialCooldown = 45;
    bool rewardedVideoResetsInterstitialCooldown = false;
};

}  // namespace bw
