#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace bw {

// The placeholder clips of one location scene by name ("Idle", "Walk", "Run", "Action", "Item"), which the
// unit and module animators swap the clips of their actions into.
class AnimationMocks {
public:
    using Clips = std::map<std::string, std::shared_ptr<engine::AnimationClip>, std::less<>>;

    explicit AnimationMocks(Clips clips) : clips(std::move(clips)) {}

    // False (and none) for a name the scene does not provide.
    bool TryGet(std::string_view name, std::shared_ptr<engine::AnimationClip>& clip) const {
        const auto found = clips.find(name);
        clip = found == clips.end() ? nullptr : found->second;
        return clip != nullptr;
    }
    // None for a name the scene does not provide.
    std::shared_ptr<engine::AnimationClip> Find(std::string_view name) const {
        const auto found = clips.find(name);
        return found == clips.end() ? nullptr : found->second;
    }
    const Clips& All() const { return clips; }

private:
    Clips clips;
};

}  // namespace bw
