/*
 * Switches the audio system's global pause from focus, pause and advertisement events. Awake
 * connects the application events, while Listen must be called separately to connect an ads
 * service. No count of reasons for silence is kept, so the last call to SetAudioOn or SetAudioOff
 * decides. Only an interstitial starts a timed release, and a focus or pause event cancels it.
 */
#include "ui/audio/FocusedApplicationAudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "monetisation/ads/AdsController.h"

namespace bw {

void FocusedApplicationAudioListener::Awake() {
    audio = GetWorld().Services().Find<engine::AudioSystem>();
    engine::ApplicationEvents& application = GetWorld().Loop().Application();
    focus = application.OnFocusChanged.Connect([this](bool focused) { OnFocusChanged(focused); });
    pause = application.OnPause.Connect([this](bool paused) { OnPause(paused); });
}

void FocusedApplicationAudioListener::Listen(AdsController& ads) {
    // A second call replaces the earlier subscriptions, so a service is not heard twice.
    adsEvents.clear();
    adsEvents.push_back(ads.OnInterstitialWillShow().Subscribe(Listener<const std::string&>(
        ListenerKey::Of<&FocusedApplicationAudioListener::OnInterstitialWillShow>(this), Life(),
        [this](const std::string& p) { OnInterstitialWillShow(p); })));
    adsEvents.push_back(ads.OnRewardedVideoWillShow().Subscribe(Listener<const std::string&>(
        ListenerKey::Of<&FocusedApplicationAudioListener::OnRewardedVideoWillShow>(this), Life(),
        [this](const std::string& p) { OnRewardedVideoWillShow(p); })));
    adsEvents.push_back(ads.OnRewardedVideoShowed().Subscribe(Listener<const std::string&, bool>(
        ListenerKey::Of<&FocusedApplicationAudioListener::OnRewardedVideoShowed>(this), Life(),
        [this](const std::string& p, bool success) { OnRewardedVideoShowed(p, success); })));
}

void FocusedApplicationAudioListener::OnDestroy() {
    adsEvents.clear();
    CancelRelease();
    focus.Reset();
    pause.Reset();
}

void FocusedApplicationAudioListener::SetAudioOn() {
    if (audio) audio->SetGlobalPause(false);
}

void FocusedApplicationAudioListener::SetAudioOff() {
    if (audio) audio->SetGlobalPause(true);
}

void FocusedApplicationAudioListener::OnFocusChanged(bool focused) {
    // A pending release must end first, or it would turn the sound back on while the game is still
    // out of focus.
    CancelRelease();
    focused ? SetAudioOn() : SetAudioOff();
}

void FocusedApplicationAudioListener::OnPause(bool paused) {
    CancelRelease();
    paused ? SetAudioOff() : SetAudioOn();
}

void FocusedApplicationAudioListener::OnInterstitialWillShow(const std::string&) {
    SetAudioOff();
    // Each interstitial restarts the wait. With one at 0 s and another at 3 s, the first release
    // is cancelled and the sound returns at 8 s, not 5 s.
    CancelRelease();
    // Linked to the component's life, so the wait also ends with the component.
    release = engine::CancellationSource::LinkedTo(Life());
    ReleaseLater(release.Token()).Forget();
}

void FocusedApplicationAudioListener::OnRewardedVideoWillShow(const std::string&) {
    SetAudioOff();
}

void FocusedApplicationAudioListener::OnRewardedVideoShowed(const std::string&, bool) {
    SetAudioOn();
}

void FocusedApplicationAudioListener::CancelRelease() {
    release.Cancel();
}

engine::Task<> FocusedApplicationAudioListener::ReleaseLater(engine::CancellationToken token) {
    const bool waited =
        co_await engine::Delay(InterstitialSilence, engine::TimeKind::Scaled, token).NoThrow();
    // False after a cancellation: whoever cancelled has taken over the sound state, or the
    // component is going away.
    if (waited) SetAudioOn();
}

}  // namespace bw
