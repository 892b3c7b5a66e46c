#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace bw {

// The placeholder clips of a location scene by name ("Idle", "Walk", "Run", "Action", "Item"): the states
// of the animators play them, and each animated object puts what it plays now in their place.
class AnimationMocks {
public:
    std::map<std::string, std::shared_ptr<engine::AnimationClip>, std::less<>> clips;

    // None for a name the scene does not provide.
    std::shared_ptr<engine::AnimationClip> Find(std::string_view name) const {
        const auto found = clips.find(name);
        return found == clips.end() ? nullptr : found->second;
    }
};

}  // namespace bw
