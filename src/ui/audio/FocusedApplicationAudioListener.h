#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class AudioSystem;
}

class AdsController;

// Silences all sound (the audio system's global pause) while the game is out of focus or paused and while
// an advertisement is on screen. An interstitial's silence ends by itself after InterstitialSilence seconds
// of game time, since its end is not reported; losing the focus meanwhile leaves the release to the focus
// coming back. A rewarded video's silence lasts until the video is decided.
class FocusedApplicationAudioListener final : public engine::Component {
public:
    static constexpr double InterstitialSilence = 5;

    void SetAudioOn();
    void SetAudioOff();

    // Silences the interstitials and rewarded videos of the ads service from now on.
    void Listen(AdsController& ads);

    // What the ads service reports.
    void OnInterstitialWillShow(const std::string& placement);
    void OnRewardedVideoWillShow(const std::string& placement);
    void OnRewardedVideoShowed(const std::string& placement, bool success);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFocusChanged(bool focused);
    void OnPause(bool paused);
    void CancelRelease();
    engine::Task<> ReleaseLater(engine::CancellationToken token);

    engine::AudioSystem* audio = nullptr;
    engine::Subscription focus;
    engine::Subscription pause;
    engine::CancellationSource release;
    std::vector<engine::Subscription> adsEvents;
};

}  // namespace bw
