#pragma once

#include <memory>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/sdl/SdlSubsystem.h"

namespace bw::engine {

// Plays through SDL_mixer, one mixer channel per voice; channels are added when all are busy.
class SdlMixerDevice final : public IAudioDevice {
public:
    // Nothing when no sound device could be opened (logged); the game then stays silent.
    static std::unique_ptr<SdlMixerDevice> Open();
    ~SdlMixerDevice() override;

    std::shared_ptr<AudioClip> Load(const std::filesystem::path& file) override;
    int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool value) override;
    void Update(double) override {}

private:
    struct Channel {
        int voice = 0;
        std::shared_ptr<AudioClip> clip;  // kept while its channel may still read the samples
    };
    explicit SdlMixerDevice(std::unique_ptr<SdlSubsystem> audio);
    int ChannelOf(int voice) const;

    std::unique_ptr<SdlSubsystem> audio;
    std::vector<Channel> channels;
    int nextVoice = 1;
    bool paused = false;
};

}  // namespace bw::engine
