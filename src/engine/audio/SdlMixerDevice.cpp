/*
 * Maps voices onto SDL_mixer channels. The channels vector mirrors the mixer's channel numbers,
 * and each slot holds the voice id last started there and its clip. Voice ids keep counting up
 * while channels are reused, so an id whose channel was taken over is no longer found.
 */
#include "engine/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/log/Log.h"

namespace bw::engine {
namespace {

constexpr const char* LogContext = "SdlMixerDevice";
constexpr int InitialChannels = 16;

// Clamps a gain and scales it to the mixer's integer range, so 0.5 becomes 64 of 128.
int MixVolume(float volume) {
    const float v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::Open() {
    auto audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    if (!audio->Ok()) return nullptr;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No sound device, the game stays silent: ") + Mix_GetError(), LogContext);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerDevice>(new SdlMixerDevice(std::move(audio)));
}

SdlMixerDevice::SdlMixerDevice(std::unique_ptr<SdlSubsystem> audio) : audio(std::move(audio)) {
    channels.resize(static_cast<size_t>(Mix_AllocateChannels(InitialChannels)));
}

// Playback halts before the clips are released, and both come before the mixer closes; the SDL
// subsystem, a member, goes last.
SdlMixerDevice::~SdlMixerDevice() {
    Mix_HaltChannel(-1);
    channels.clear();
    Mix_CloseAudio();
}

std::shared_ptr<AudioClip> SdlMixerDevice::Load(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Error("Sound " + file.string() + " could not be loaded: " + Mix_GetError(), LogContext);
        return nullptr;
    }
    int frequency = 0, channelCount = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channelCount);
    // Mix_LoadWAV converts samples to the output format, so the length follows from the opened
    // device's rate: 44100 Hz, stereo, 16 bits make 176400 bytes a second, and 352800 bytes last 2
    // seconds.
    const double bytesPerSecond =
        static_cast<double>(frequency) * channelCount * (SDL_AUDIO_BITSIZE(format) / 8);
    const double seconds = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
    return std::make_shared<AudioClip>(file.stem().string(), seconds, chunk);
}

int SdlMixerDevice::ChannelOf(int voice) const {
    // Unused slots hold voice 0, which would otherwise match here.
    if (voice <= 0) return -1;
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].voice == voice) return static_cast<int>(i);
    }
    return -1;
}

int SdlMixerDevice::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    if (!clip || !clip->Chunk()) return 0;
    int channel = Mix_PlayChannel(-1, clip->Chunk(), loop ? -1 : 0);
    if (channel < 0) {
        // All channels are busy: double them, say 16 to 32, and try once more.
        channels.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels.size()) * 2)));
        channel = Mix_PlayChannel(-1, clip->Chunk(), loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Error(std::string("No channel for ") + clip->Name() + ": " + Mix_GetError(), LogContext);
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    // The global pause reached the channels playing at that time, so a voice started during it is
    // paused on its own.
    if (paused) Mix_Pause(channel);
    const int voice = nextVoice++;
    channels[static_cast<size_t>(channel)] = Channel{voice, clip};
    return voice;
}

void SdlMixerDevice::Stop(int voice) {
    const int channel = ChannelOf(voice);
    // SDL_mixer takes -1 as all channels, so an unknown voice must not get through.
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels[static_cast<size_t>(channel)] = Channel{};
}

bool SdlMixerDevice::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerDevice::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlMixerDevice::SetPaused(bool value) {
    if (value == paused) return;
    paused = value;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace bw::engine
