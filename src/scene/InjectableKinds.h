#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/di/ContainerBuilder.h"
#include "engine/objects/Component.h"

namespace bw {

// How a scene component listed for a scene's scope is registered: under its class, each of its bases
// below the engine's component classes and every interface it implements, as one kind declares them.
class InjectableKinds {
public:
    // T is registered as T and as each of `Also`, the bases and interfaces that resolve it.
    template <class T, class... Also>
    static void Add() {
        Table()[std::type_index(typeid(T))] = [](engine::ContainerBuilder& builder, engine::Component& c) {
            builder.RegisterComponent(static_cast<T&>(c)).template As<T, Also...>();
        };
    }

    // Registers the component by its kind; a kind never added goes under its own run-time class only,
    // and false is returned.
    static bool Register(engine::ContainerBuilder& builder, engine::Component& component);
    // Registers the component under its own run-time class only, whatever kinds were added.
    static void RegisterAsItself(engine::ContainerBuilder& builder, engine::Component& component);

private:
    using Install = std::function<void(engine::ContainerBuilder&, engine::Component&)>;
    static std::unordered_map<std::type_index, Install>& Table();
};

}  // namespace bw
