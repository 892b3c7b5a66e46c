/*
 * Plays one clip when a screen starts and another when it is hidden. The screen is looked up in
 * Awake, and Start registers the listener for its hiding. OnDestroy must withdraw that listener
 * with a key made from the same method and object, so the screen does not call a destroyed
 * component.
 */
#include "ui/widgets/ModalSound.h"

#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "ui/audio/AudioController.h"
#include "ui/modals/CanvasModal.h"

namespace bw {

void ModalSound::Inject(engine::Container& container) {
    audioController = container.TryResolve<AudioController>();
}

void ModalSound::Fields(engine::FieldVisitor& v) {
    v("openSound", openSound);
    v("closeSound", closeSound);
}

void ModalSound::Awake() {
    modal = Object().GetComponent<CanvasModal>();
}

void ModalSound::Start() {
    PlayOpenSound();
    if (CanvasModal* screen = modal.Get())
        screen->ListenHidden(Listener<>::Of<&ModalSound::PlayCloseSound>(*this));
}

void ModalSound::OnDestroy() {
    if (CanvasModal* screen = modal.Get())
        screen->ForgetHidden(ListenerKey::Of<&ModalSound::PlayCloseSound>(this));
}

void ModalSound::PlayOpenSound() {
    Play(openSound);
}

void ModalSound::PlayCloseSound() {
    Play(closeSound);
}

void ModalSound::Play(const std::string& clip) const {
    AudioController* audio = audioController.Get();
    // An empty path means no sound, so it never reaches LoadClip.
    if (!audio || clip.empty()) return;
    audio->PlaySound(audio->LoadClip(clip));
}

}  // namespace bw
