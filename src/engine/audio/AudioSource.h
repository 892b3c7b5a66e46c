#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace bw::engine {

class AudioMixerGroup;
class AudioSystem;

// Plays one clip at a time through a mixer group. Its volume is its own times its group's, or 0 when muted.
// A source belongs to whoever made it; it stops its sound when destroyed.
class AudioSource {
public:
    AudioSource(AudioSystem& system, std::string name);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
    AudioMixerGroup* Group() const { return group; }
    void SetGroup(AudioMixerGroup* value) { group = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value < 0 ? 0 : (value > 1 ? 1 : value); }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }

    // Starts the clip from its beginning (stopping what played); nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    float EffectiveVolume() const;

private:
    friend class AudioSystem;
    void ApplyVolume();

    AudioSystem& system;
    std::string name;
    std::shared_ptr<AudioClip> clip;
    AudioMixerGroup* group = nullptr;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    int voice = 0;
};

}  // namespace bw::engine
