#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/objects/Lifetime.h"

namespace bw {

// One argument of a screen: an object that the screen's scope registers under the types it is known by
// (its class, its bases and its interfaces, as the caller names them; the class itself last), so that the
// screen's components receive it by injection. A number or an enumeration is held by the argument itself.
class ModalArgument {
public:
    struct Kind {
        std::type_index type;
        std::function<void(engine::ContainerBuilder&)> registerAs;
    };

    // `object`, owned elsewhere, known by T and each of `Also`; a scene component is registered with its
    // life, so that a screen that outlives it finds it gone instead of dangling.
    template <class T, class... Also>
    static ModalArgument Of(T& object) {
        ModalArgument argument(Identity(object));
        (argument.AddReference<Also>(static_cast<Also&>(object)), ...);
        argument.AddReference<T>(object);
        return argument;
    }
    // Throws std::invalid_argument for nullptr: a screen is never given nothing.
    template <class T, class... Also>
    static ModalArgument Of(T* object) {
        if (!object) throw std::invalid_argument("A screen argument must be an object, not nothing");
        return Of<T, Also...>(*object);
    }
    // A value the argument holds itself (an enumeration, a number, a plain record), known by its type.
    template <class T>
    static ModalArgument Hold(T value) {
        auto held = std::make_shared<T>(std::move(value));
        ModalArgument argument(held.get());
        argument.kinds.push_back({std::type_index(typeid(T)), [held](engine::ContainerBuilder& builder) {
                                      builder.RegisterInstance(held);
                                  }});
        return argument;
    }

    // A shared object, known by T, that the screen's scope keeps alive as long as the screen.
    template <class T>
    static ModalArgument Share(std::shared_ptr<T> object) {
        if (!object) throw std::invalid_argument("A screen argument must be an object, not nothing");
        ModalArgument argument(Identity(*object));
        argument.kinds.push_back({std::type_index(typeid(T)), [object](engine::ContainerBuilder& builder) {
                                      builder.RegisterInstance(object);
                                  }});
        return argument;
    }

    // The object itself: two arguments of one object are the same argument.
    const void* Object() const { return object; }
    const std::vector<Kind>& Kinds() const { return kinds; }

private:
    explicit ModalArgument(const void* object) : object(object) {}

    template <class T>
    static const void* Identity(T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(&object);
        } else {
            return &object;
        }
    }

    template <class S>
    void AddReference(S& target) {
        kinds.push_back({std::type_index(typeid(S)), [&target](engine::ContainerBuilder& builder) {
                             if constexpr (requires {
                                               { target.Life() } -> std::convertible_to<engine::LifetimeRef>;
                                           }) {
                                 builder.RegisterComponent(target).template As<S>();
                             } else {
                                 builder.RegisterInstance(target).template As<S>();
                             }
                         }});
    }

    const void* object;
    std::vector<Kind> kinds;
};

}  // namespace bw
