#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace bw::engine {

// Groups under one master group, and snapshots blended into the groups' volumes over a time.
class AudioMixer {
public:
    AudioMixer();

    AudioMixerGroup& Master() { return *groups.front(); }
    // A new group under parent (the master when none).
    AudioMixerGroup& AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(const std::string& name) const;
    AudioMixerSnapshot& AddSnapshot(const std::string& name);
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;

    // Moves every group's volume to the weighted mean of the snapshots' volumes, linearly over seconds
    // (at once for 0). Weights that sum to 0 leave the volumes where they are.
    void TransitionToSnapshots(const std::vector<const AudioMixerSnapshot*>& snapshots,
                               const std::vector<float>& weights, double seconds);
    // Advances a transition; mixer time does not follow the game's time scale.
    void Update(double unscaledDelta);
    bool IsTransitioning() const { return remaining > 0; }

private:
    struct Blend {
        AudioMixerGroup* group;
        float from;
        float to;
    };
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots;
    std::vector<Blend> blends;
    double total = 0;
    double remaining = 0;
};

}  // namespace bw::engine
