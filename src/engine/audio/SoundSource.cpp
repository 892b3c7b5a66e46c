/*
 * Gives a scene object a sound by creating an AudioSource in Awake and forwarding to it. Without
 * an audio system the source stays null, and playing or stopping does nothing.
 */
#include "engine/audio/SoundSource.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

void SoundSource::Fields(FieldVisitor& v) {
    v("clip", clip);
    v("volume", volume);
    v("loop", loop);
}

void SoundSource::Awake() {
    auto& services = GetWorld().Services();
    auto* audio = services.Find<AudioSystem>();
    if (!audio) return;
    source = audio->CreateSource(Object().Name());
    // The fields are copied once here; later changes to them do not reach the source.
    source->SetVolume(volume);
    source->SetLoop(loop);
    auto* assets = services.Find<AssetDatabase>();
    if (assets && !clip.empty()) source->SetClip(audio->LoadClip(assets->Root() / clip));
}

// Destroying the source also stops its sound.
void SoundSource::OnDestroy() {
    source.reset();
}

void SoundSource::Play() {
    if (source) source->Play();
}

void SoundSource::Stop() {
    if (source) source->Stop();
}

bool SoundSource::IsPlaying() const {
    return source && source->IsPlaying();
}

}  // namespace bw::engine
