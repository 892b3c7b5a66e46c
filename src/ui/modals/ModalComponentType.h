#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "engine/objects/Component.h"

namespace bw {

namespace engine {
class TypeInfo;
}

// A component class as the modal stack looks for it: the class itself (which names a template in the
// catalogue), and how to find a component of it, or of a class derived from it, on a screen's root object.
struct ModalComponentType {
    std::type_index type = std::type_index(typeid(void));
    std::string name;
    std::function<engine::Component*(const engine::SceneObject&)> find;

    template <class T>
    static ModalComponentType Of() {
        return {
            std::type_index(typeid(T)), NameOf(typeid(T)),
            [](const engine::SceneObject& object) -> engine::Component* { return object.GetComponent<T>(); }};
    }
    // A class of the type registry, named by configuration.
    static ModalComponentType Of(const engine::TypeInfo& type);
    // The class's registered full name, else its C++ name.
    static std::string NameOf(const std::type_info& type);
};

}  // namespace bw
