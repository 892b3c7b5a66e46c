/*
 * Plays a clip as a device voice and puts itself on the system's source list, through which the
 * system refreshes its volume. The system must therefore outlive it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace bw::engine {

AudioSource::AudioSource(AudioSystem& system, std::string name) : system(system), name(std::move(name)) {
    system.sources.push_back(this);
}

AudioSource::~AudioSource() {
    Stop();
    std::erase(system.sources, this);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice = system.device->Play(clip, loop, EffectiveVolume());
}

void AudioSource::Stop() {
    if (voice) system.device->Stop(voice);
    voice = 0;
}

// The voice id stays set after a sound runs out, so the device has to be asked too.
bool AudioSource::IsPlaying() const {
    return voice && system.device->IsPlaying(voice);
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    return volume * (group ? group->EffectiveVolume() : system.mixer.Master().EffectiveVolume());
}

void AudioSource::ApplyVolume() {
    if (voice) system.device->SetVolume(voice, EffectiveVolume());
}

}  // namespace bw::engine
