#pragma once

#include <map>

#include "engine/audio/IAudioDevice.h"

namespace bw::engine {

// The device of headless runs: nothing is heard, but every voice lasts as long as its clip on the frame
// clock, so the game's audio logic (pools of idle sources, loops) behaves as in the window.
class SilentAudioDevice final : public IAudioDevice {
public:
    std::shared_ptr<AudioClip> Load(const std::filesystem::path& file) override;
    int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voice) override { voices.erase(voice); }
    bool IsPlaying(int voice) const override { return voices.contains(voice); }
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool value) override { paused = value; }
    void Update(double unscaledDelta) override;

    float VolumeOf(int voice) const;
    bool IsPaused() const { return paused; }

private:
    struct Voice {
        double remaining;
        bool loop;
        float volume;
    };
    std::map<int, Voice> voices;
    int nextVoice = 1;
    bool paused = false;
};

}  // namespace bw::engine
