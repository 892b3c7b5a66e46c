#pragma once

#include <optional>
#include <vector>

#include "engine/di/Container.h"
#include "engine/objects/Transform.h"
#include "foundation/ExtensionsComponent.h"
#include "framework/math/Bounds.h"

namespace bw {

class TransformExtensions {
public:
    // The world-space axis-aligned box that encloses `localBounds`, a box in the local space of
    // `localSpace` (rotation and scale apply to its size, the whole transform to its centre).
    static Bounds TransformBounds(const engine::Transform& localSpace, const Bounds& localBounds);

    // As ExtensionsComponent::GetChildOrClone; a clone it makes gets its dependencies from `container`,
    // on its object and every component below.
    template <class T>
    static T* GetChildOrClone(const engine::Component& self, int index,
                              std::optional<std::vector<engine::Handle<T>>>& cache,
                              engine::Container& container) {
        // A negative index only fills the cache, so that what the call below adds is known to be clones.
        ExtensionsComponent::GetChildOrClone<T>(self, -1, cache);
        const size_t found = cache->size();
        T* child = ExtensionsComponent::GetChildOrClone<T>(self, index, cache);
        for (size_t i = found; i < cache->size(); ++i) {
            if (T* clone = (*cache)[i].Get()) container.InjectObject(clone->Object());
        }
        return child;
    }
};

}  // namespace bw
