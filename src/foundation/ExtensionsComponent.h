#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw {

class ExtensionsComponent {
public:
    // The child component of type T at `index`, cloning the first one as needed. `cachedChildren` is the
    // caller's: when absent it is filled with the active T components of the component's object and its
    // descendants (the object's own first); clones are appended to it. None for a negative index or when
    // there is nothing to clone.
    template <class T>
    static T* GetChildOrClone(const engine::Component& component, int index,
                              std::optional<std::vector<engine::Handle<T>>>& cachedChildren) {
        if (!cachedChildren) cachedChildren.emplace();
        if (cachedChildren->empty()) {
            for (T* child : component.Object().GetComponentsInChildren<T>(false))
                cachedChildren->emplace_back(child);
        }
        if (index < 0 || cachedChildren->empty()) return nullptr;
        auto& children = *cachedChildren;
        if (static_cast<size_t>(index) < children.size()) return children[static_cast<size_t>(index)].Get();
        T* first = children.front().Get();
        if (!first) return nullptr;
        auto copy = engine::Template::FromObject(first->Object(), engine::TypeRegistry::Shared());
        if (!copy) return nullptr;
        T* clone = nullptr;
        while (children.size() <= static_cast<size_t>(index)) {
            engine::SceneObject* object = copy->Instantiate(first->GetWorld(), first->Object().Parent());
            clone = object ? object->GetComponent<T>() : nullptr;
            if (!clone) return nullptr;
            children.emplace_back(clone);
        }
        return clone;
    }
};

}  // namespace bw
