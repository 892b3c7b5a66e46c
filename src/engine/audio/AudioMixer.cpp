/*
 * Holds the mixer's groups and snapshots, and moves group volumes towards a weighted mix of
 * snapshots. TransitionToSnapshots records a start and a target for each group, and Update
 * interpolates between them until the time runs out. Groups live behind unique_ptr, so the raw
 * pointers in blends, parents and snapshots survive growth of the list.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace bw::engine {

AudioMixer::AudioMixer() {
    groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

AudioMixerGroup& AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    groups.push_back(std::make_unique<AudioMixerGroup>(name, parent ? parent : &Master()));
    return *groups.back();
}

// The first match wins, so a later group of the same name is not reachable by name.
AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : groups) {
        if (g->Name() == name) return g.get();
    }
    return nullptr;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(const std::string& name) {
    snapshots.push_back(std::make_unique<AudioMixerSnapshot>(name));
    return *snapshots.back();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& s : snapshots) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

void AudioMixer::TransitionToSnapshots(const std::vector<const AudioMixerSnapshot*>& targets,
                                       const std::vector<float>& weights, double seconds) {
    const size_t count = std::min(targets.size(), weights.size());
    float weightSum = 0;
    for (size_t i = 0; i < count; ++i) {
        if (targets[i]) weightSum += std::max(weights[i], 0.0f);
    }
    if (weightSum <= 0) return;
    // A transition under way is replaced; its groups carry on from the volumes they have reached.
    blends.clear();
    for (const auto& group : groups) {
        float target = 0;
        for (size_t i = 0; i < count; ++i) {
            if (targets[i]) target += targets[i]->VolumeOf(*group) * std::max(weights[i], 0.0f);
        }
        // With volumes 1 and 0.2 at weights 1 and 3, the target is (1 + 0.6) / 4 = 0.4.
        blends.push_back({group.get(), group->Volume(), target / weightSum});
    }
    total = std::max(seconds, 0.0);
    remaining = total;
    if (total <= 0) Update(0);
}

void AudioMixer::Update(double unscaledDelta) {
    if (blends.empty()) return;
    remaining = std::max(remaining - unscaledDelta, 0.0);
    const float t = total > 0 ? static_cast<float>(1.0 - remaining / total) : 1.0f;
    for (const Blend& b : blends) b.group->SetVolume(b.from + (b.to - b.from) * t);
    if (remaining <= 0) blends.clear();
}

}  // namespace bw::engine
