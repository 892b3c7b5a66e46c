#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace bw::engine {

// What plays sounds: SDL_mixer in the window, a silent clock in headless runs. A voice is one playing
// sound, named by an id that is never reused.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Nothing when the file is missing or not a sound (logged).
    virtual std::shared_ptr<AudioClip> Load(const std::filesystem::path& file) = 0;
    // The new voice's id, or 0 when it could not start.
    virtual int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // The global pause of all sound, voices started during it included.
    virtual void SetPaused(bool paused) = 0;
    virtual void Update(double unscaledDelta) = 0;
};

}  // namespace bw::engine
