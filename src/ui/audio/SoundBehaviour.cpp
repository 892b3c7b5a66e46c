/*
 * Plays a random clip through the injected AudioController, which is held by handle so that a
 * controller destroyed earlier is simply skipped.
 */
#include "ui/audio/SoundBehaviour.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "ui/audio/AudioController.h"

namespace bw {

void SoundBehaviour::Fields(engine::FieldVisitor& v) {
    v("enabledClips", enabledClips);
    v("disabledClips", disabledClips);
}

void SoundBehaviour::Inject(engine::Container& container) {
    if (auto* found = container.TryResolve<AudioController>()) audio = engine::Handle<AudioController>(found);
}

void SoundBehaviour::Play(const std::vector<std::string>& clips) {
    AudioController* controller = audio.Get();
    if (!controller || clips.empty()) return;
    // The upper bound must be exclusive: three clips allow the indices 0, 1 and 2.
    const std::string& clip = clips[size_t(engine::Random::Range(0, int(clips.size())))];
    controller->Play(controller->LoadClip(clip));
}

}  // namespace bw
