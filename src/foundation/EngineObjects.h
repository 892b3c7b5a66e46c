#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"

namespace bw {

// What log lines need of the engine's objects (scene objects, components and assets): their name and the
// context text that points at them. Other objects are no engine objects and have neither.
struct EngineObjectText {
    std::string name;
    std::string context;
};

template <class T>
std::optional<EngineObjectText> DescribeEngineObject(const T& object) {
    if constexpr (std::is_pointer_v<T>) {
        if (!object) return std::nullopt;
        return DescribeEngineObject(*object);
    } else if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
        return EngineObjectText{object.Name(), object.ScenePath()};
    } else if constexpr (std::is_base_of_v<engine::Component, T>) {
        return EngineObjectText{object.Object().Name(), object.Object().ScenePath()};
    } else if constexpr (std::is_base_of_v<engine::Asset, T>) {
        const std::string& path = object.AssetPath();
        const size_t slash = path.rfind('/');
        return EngineObjectText{slash == std::string::npos ? path : path.substr(slash + 1), path};
    } else {
        return std::nullopt;
    }
}

}  // namespace bw
