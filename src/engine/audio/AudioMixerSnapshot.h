#pragma once

#include <map>
#include <string>

namespace bw::engine {

class AudioMixerGroup;

// A stored set of group volumes; a group the snapshot does not name keeps volume 1 in it.
class AudioMixerSnapshot {
public:
    explicit AudioMixerSnapshot(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    AudioMixerSnapshot& Set(const AudioMixerGroup& group, float volume) {
        volumes[&group] = volume;
        return *this;
    }
    float VolumeOf(const AudioMixerGroup& group) const {
        auto it = volumes.find(&group);
        return it == volumes.end() ? 1.0f : it->second;
    }

private:
    std::string name;
    std::map<const AudioMixerGroup*, float> volumes;
};

}  // namespace bw::engine
