/*
 * Finds the interactable and the sound source on its own object, then ties the sound to the active
 * state of every action that the interactable reports as started.
 */
#include "scene/units/graphs/InteractableSound.h"

#include "engine/audio/SoundSource.h"
#include "engine/objects/SceneObject.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IInteractable.h"

namespace bw {

void InteractableSound::Awake() {
    source = GetComponent<engine::SoundSource>();
    // Components are tested by cast, and the loop ends at the first one that is an IInteractable.
    for (size_t i = 0; i < Object().ComponentCount() && !interactable; ++i)
        interactable = dynamic_cast<IInteractable*>(&Object().ComponentAt(i));
}

void InteractableSound::Start() {
    if (!interactable) return;
    starts = interactable->ListenActionStart([this](IAction& action) { Attach(action); }, false);
}

void InteractableSound::OnDestroy() {
    // Goes first, so that no further action can be attached while the maps are emptied.
    starts.Reset();
    switches.clear();
    disposals.clear();
}

void InteractableSound::Attach(IAction& action) {
    // Replaces the switch of an earlier start of the same action, so that none is attached twice.
    switches[&action] = action.IsActive().OnChanged().Subscribe([this](const bool& active) {
        if (!source) return;
        if (active) {
            source->Play();
        } else {
            source->Stop();
        }
    });
    // Drops both subscriptions of the action, so its address does not stay behind as a key.
    disposals[&action] = action.IsDisposed().OnChanged().Subscribe([this, &action](const bool& disposed) {
        if (!disposed) return;
        switches.erase(&action);
        disposals.erase(&action);
    });
}

}  // namespace bw
