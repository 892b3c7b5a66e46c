#include "ui/audio/FocusedApplicationAudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"

namespace bw {

void FocusedApplicationAudioListener::Awake() {
    audio = GetWorld().Services().Find<engine::AudioSystem>();
    engine::ApplicationEvents& application = GetWorld().Loop().Application();
    focus = application.OnFocusChanged.Connect([this](bool focused) { OnFocusChanged(focused); });
    pause = application.OnPause.Connect([this](bool paused) { OnPause(paused); });
}

void FocusedApplicationAudioListener::OnDestroy() {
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
    CancelRelease();
    focused ? SetAudioOn() : SetAudioOff();
}

void FocusedApplicationAudioListener::OnPause(bool paused) {
    CancelRelease();
    paused ? SetAudioOff() : SetAudioOn();
}

void FocusedApplicationAudioListener::OnInterstitialWillShow(const std::string&) {
    SetAudioOff();
    CancelRelease();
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
    if (waited) SetAudioOn();
}

}  // namespace bw
