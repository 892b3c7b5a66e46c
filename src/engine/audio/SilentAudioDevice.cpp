/*
 * Stands in for a sound device by counting down each voice's remaining time. Clips carry a length
 * but no samples, and a voice that does not loop is erased when its time is used up, which is what
 * ends IsPlaying.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/WavLength.h"
#include "engine/log/Log.h"

namespace bw::engine {

std::shared_ptr<AudioClip> SilentAudioDevice::Load(const std::filesystem::path& file) {
    const auto length = WavLength(file);
    if (!length) {
        Log::Error("Sound " + file.string() + " could not be loaded", "SilentAudioDevice");
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), *length);
}

int SilentAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    if (!clip) return 0;
    // Ids start at 1, which leaves 0 to mean that nothing started.
    const int id = nextVoice++;
    voices[id] = Voice{clip->Length(), loop, volume};
    return id;
}

void SilentAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
}

float SilentAudioDevice::VolumeOf(int voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0.0f : it->second.volume;
}

void SilentAudioDevice::Update(double unscaledDelta) {
    // Remaining times stand still during a pause, so voices resume where they were.
    if (paused) return;
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& v = it->second;
        if (!v.loop) v.remaining -= unscaledDelta;
        it = !v.loop && v.remaining <= 0 ? voices.erase(it) : std::next(it);
    }
}

}  // namespace bw::engine
