/*
 * Joins the device, the mixer and the sources into one system, with a cache of loaded clips.
 * Sources enter and leave its list by themselves, and Update passes the mixer's current volumes on
 * to them.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SdlMixerDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/log/Log.h"

namespace bw::engine {

AudioSystem::AudioSystem(std::unique_ptr<IAudioDevice> device) : device(std::move(device)) {}

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless) {
    std::unique_ptr<IAudioDevice> device;
    if (!headless) device = SdlMixerDevice::Open();
    if (!device) device = std::make_unique<SilentAudioDevice>();
    return std::make_unique<AudioSystem>(std::move(device));
}

// The sources must be gone first, because their destructors use the device and the list.
AudioSystem::~AudioSystem() {
    Log::Assert(sources.empty(), "Audio sources outlived the audio system");
    clips.clear();
}

void AudioSystem::AttachTo(FrameLoop& loop) {
    frame = loop.Add(Phase::LateUpdate, [this, &loop] { Update(loop.GetTime().UnscaledDelta()); });
}

// A failed load is not cached, so the next call tries the file again.
std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::filesystem::path& file) {
    if (auto it = clips.find(file); it != clips.end()) return it->second;
    auto clip = device->Load(file);
    if (clip) clips.emplace(file, clip);
    return clip;
}

std::unique_ptr<AudioSource> AudioSystem::CreateSource(std::string name) {
    return std::make_unique<AudioSource>(*this, std::move(name));
}

void AudioSystem::SetGlobalPause(bool value) {
    paused = value;
    device->SetPaused(value);
}

// The mixer moves first, so that sources pick up this frame's group volumes.
void AudioSystem::Update(double unscaledDelta) {
    mixer.Update(unscaledDelta);
    device->Update(unscaledDelta);
    for (AudioSource* source : sources) source->ApplyVolume();
}

}  // namespace bw::engine
