#pragma once

#include <memory>
#include <vector>

#include "scene/interaction/IAnimationResolver.h"

namespace bw {

class AnimationResolverExtensions {
public:
    // From `resolver` (normally the winner of a resolution) up its parents, the first that is a T.
    template <class T>
    static bool IsCaused(const IAnimationResolver* resolver, const T*& cause) {
        for (const IAnimationResolver* at = resolver; at != nullptr; at = at->Parent()) {
            if (const auto* typed = dynamic_cast<const T*>(at)) {
                cause = typed;
                return true;
            }
        }
        cause = nullptr;
        return false;
    }

    template <class Child>
    static void SetParent(IAnimationResolver* parent, const std::vector<std::unique_ptr<Child>>& children) {
        for (const auto& child : children) {
            if (child) child->SetParent(parent);
        }
    }
};

}  // namespace bw
