#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/di/IAsyncStartable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/IStartable.h"
#include "engine/di/ITickable.h"
#include "engine/di/ServiceLifetime.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {

class Container;

// One registration of a scope: how to make (or where to find) the implementation and the service types
// it is exposed as. The implementation travels as void* together with typed casts made at registration.
struct Registration {
    using Cast = void* (*)(void*);

    std::type_index implementation = std::type_index(typeid(void));
    std::string implementationName;
    ServiceLifetime lifetime = ServiceLifetime::Singleton;
    std::function<std::shared_ptr<void>(Container&)> factory;
    std::shared_ptr<void> instance;  // the instance, or the singleton once made
    bool hasLife = false;            // an instance that can be destroyed (a component)
    LifetimeRef life;
    std::vector<std::pair<std::type_index, Cast>> services;
    bool entryPoint = false;

    void (*dispose)(void*) = nullptr;
    void (*inject)(void*, Container&) = nullptr;
    IStartable* (*asStartable)(void*) = nullptr;
    IAsyncStartable* (*asAsyncStartable)(void*) = nullptr;
    ITickable* (*asTickable)(void*) = nullptr;
    IFixedTickable* (*asFixedTickable)(void*) = nullptr;
    ILateTickable* (*asLateTickable)(void*) = nullptr;

    bool HasEntryInterface() const {
        return asStartable || asAsyncStartable || asTickable || asFixedTickable || asLateTickable;
    }
};

}  // namespace bw::engine
