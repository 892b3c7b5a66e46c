#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "engine/objects/SceneObject.h"

namespace bw {

// Walks of the scene hierarchy.
class ExtensionsTransform {
public:
    // The component T of the direct child named `name`, or of the descendant at a slash-separated path.
    template <class T>
    static T* Find(const engine::SceneObject& object, std::string_view name) {
        engine::SceneObject* found = object.Find(name);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // The number of ancestors: 0 for a root, -1 for none.
    static int GetNestingDepth(const engine::SceneObject* object) {
        return object ? object->NestingDepth() : -1;
    }

    // The object, its parent, its grandparent and so on up to the root; enumerable again from the start.
    class Ascending {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = engine::SceneObject*;
            using difference_type = std::ptrdiff_t;
            using pointer = engine::SceneObject**;
            using reference = engine::SceneObject*;

            Iterator() = default;
            explicit Iterator(engine::SceneObject* current) : current(current) {}
            engine::SceneObject* operator*() const { return current; }
            Iterator& operator++() {
                current = current->Parent();
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const Iterator&) const = default;

        private:
            engine::SceneObject* current = nullptr;
        };

        explicit Ascending(engine::SceneObject* start) : start(start) {}
        Iterator begin() const { return Iterator(start); }
        Iterator end() const { return Iterator(); }

    private:
        engine::SceneObject* start;
    };
    static Ascending GetAscending(engine::SceneObject& object) { return Ascending(&object); }

    // "/Root/Mid/Leaf".
    static std::string GetScenePath(const engine::SceneObject& object) { return object.ScenePath(); }
};

}  // namespace bw
