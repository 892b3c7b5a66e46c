#pragma once

#include <string>

namespace bw::engine {

// A bus that sources play through; its volume (a gain, 0 to 1) multiplies with its parent's.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name(std::move(name)), parent(parent) {}

    const std::string& Name() const { return name; }
    AudioMixerGroup* Parent() const { return parent; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value < 0 ? 0 : value; }
    // Its own volume times that of every group above it.
    float EffectiveVolume() const { return parent ? volume * parent->EffectiveVolume() : volume; }

private:
    std::string name;
    AudioMixerGroup* parent;
    float volume = 1;
};

}  // namespace bw::engine
