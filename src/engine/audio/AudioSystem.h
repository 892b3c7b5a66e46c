#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"

namespace bw::engine {

// The game's sound: a device, a mixer, the sources and the global pause. Every frame it moves the mixer's
// transitions on and gives each playing source its current volume. Sources must not outlive it.
class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioDevice> device);
    // SDL_mixer when a sound device opens, else the silent device; headless is always silent.
    static std::unique_ptr<AudioSystem> Create(bool headless);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Updates itself every frame, on unscaled time.
    void AttachTo(FrameLoop& loop);

    AudioMixer& Mixer() { return mixer; }
    IAudioDevice& Device() { return *device; }
    // Loaded once per file; nothing when it cannot be loaded.
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file);
    std::unique_ptr<AudioSource> CreateSource(std::string name);

    // Silences and freezes every sound, those started meanwhile too, until released.
    void SetGlobalPause(bool paused);
    bool IsGloballyPaused() const { return paused; }

    void Update(double unscaledDelta);

private:
    friend class AudioSource;
    std::unique_ptr<IAudioDevice> device;
    AudioMixer mixer;
    std::vector<AudioSource*> sources;
    std::map<std::filesystem::path, std::shared_ptr<AudioClip>> clips;
    bool paused = false;
    Subscription frame;
};

}  // namespace bw::engine
