/*
 * Fills a Registration for a concrete class T through templates, so that the object can later be
 * handled through a bare void* and typed function pointers. Describe records what T itself can do,
 * while As and AsSelf append the service types it is exposed under. The builder holds only a
 * reference, so the Registration must stay alive and in place while the builder is used.
 */
#pragma once

#include <type_traits>
#include <typeindex>

#include "engine/di/IDisposable.h"
#include "engine/di/IInjectable.h"
#include "engine/di/Registration.h"

namespace bw::engine {

// Declares the service types of one registration: As<IFoo, IBar>() exposes the implementation under those
// types; AsSelf() under its own class. A registration with neither is exposed as itself.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : registration(registration) {}

    template <class... Services>
    RegistrationBuilder& As() {
        (Add<Services>(), ...);
        return *this;
    }
    RegistrationBuilder& AsSelf() { return As<T>(); }

    // Fills in what the container needs to know of T itself.
    static void Describe(Registration& registration) {
        registration.implementation = std::type_index(typeid(T));
        // These tests run at compile time, and a hook that T does not support is left as it was,
        // null by default. HasEntryInterface relies on those nulls.
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            registration.dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
        }
        if constexpr (std::is_base_of_v<IInjectable, T>) {
            registration.inject = [](void* p, Container& c) { static_cast<T*>(p)->Inject(c); };
        }
        if constexpr (std::is_base_of_v<IStartable, T>) {
            registration.asStartable = [](void* p) -> IStartable* { return static_cast<T*>(p); };
        }
        if constexpr (std::is_base_of_v<IAsyncStartable, T>) {
            registration.asAsyncStartable = [](void* p) -> IAsyncStartable* { return static_cast<T*>(p); };
        }
        if constexpr (std::is_base_of_v<ITickable, T>) {
            registration.asTickable = [](void* p) -> ITickable* { return static_cast<T*>(p); };
        }
        if constexpr (std::is_base_of_v<IFixedTickable, T>) {
            registration.asFixedTickable = [](void* p) -> IFixedTickable* { return static_cast<T*>(p); };
        }
        if constexpr (std::is_base_of_v<ILateTickable, T>) {
            registration.asLateTickable = [](void* p) -> ILateTickable* { return static_cast<T*>(p); };
        }
    }

private:
    template <class S>
    void Add() {
        static_assert(std::is_base_of_v<S, T>,
                      "a registration is exposed only as its class, bases or interfaces");
        // The pointer goes back to T* before it becomes S*, because a base can lie at an offset
        // inside T. Casting the void* straight to S* would miss that shift.
        registration.services.emplace_back(
            std::type_index(typeid(S)), [](void* p) -> void* { return static_cast<S*>(static_cast<T*>(p)); });
    }

    Registration& registration;
};

}  // namespace bw::engine
