#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/Registration.h"
#include "engine/di/RegistrationBuilder.h"
#include "engine/di/ServiceLifetime.h"
#include "engine/reflect/DemangledName.h"

namespace bw::engine {

class Container;
class FrameLoop;

// The registrations of one scope, in order, before it is built. Services are made by a factory taking the
// container (`T(Container&)` or `T()` by default), so a constructor asks the scope for what it needs.
class ContainerBuilder {
public:
    ContainerBuilder() = default;
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    template <class T>
    RegistrationBuilder<T> Register(ServiceLifetime lifetime = ServiceLifetime::Singleton) {
        static_assert(std::is_constructible_v<T, Container&> || std::is_default_constructible_v<T>,
                      "give a factory for classes made neither from a Container& nor from nothing");
        return Register<T>(
            [](Container& container) {
                if constexpr (std::is_constructible_v<T, Container&>) {
                    return std::make_shared<T>(container);
                } else {
                    return std::make_shared<T>();
                }
            },
            lifetime);
    }

    // `factory(Container&)` returns a std::shared_ptr<T> or std::unique_ptr<T>.
    template <class T, class Factory>
    RegistrationBuilder<T> Register(Factory factory, ServiceLifetime lifetime = ServiceLifetime::Singleton) {
        Registration& registration = Add<T>(lifetime);
        registration.factory = [factory = std::move(factory)](Container& container) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory(container));
        };
        return RegistrationBuilder<T>(registration);
    }

    // An entry point: made when the scope is built, then started and ticked through the interfaces it has
    // (IStartable, IAsyncStartable, ITickable, IFixedTickable, ILateTickable); one without any of them is
    // made only when first resolved.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint() {
        auto builder = Register<T>(ServiceLifetime::Singleton);
        registrations.back()->entryPoint = true;
        return builder;
    }
    template <class T, class Factory>
    RegistrationBuilder<T> RegisterEntryPoint(Factory factory) {
        auto builder = Register<T>(std::move(factory), ServiceLifetime::Singleton);
        registrations.back()->entryPoint = true;
        return builder;
    }

    // An existing object the scope shares but does not dispose.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        Registration& registration = Add<T>(ServiceLifetime::Instance);
        registration.instance = std::move(instance);
        return RegistrationBuilder<T>(registration);
    }
    // An object owned elsewhere that outlives the scope.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T& instance) {
        return RegisterInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &instance));
    }
    // An existing object under its run-time class only, known here by `type`: `instance` points at the
    // whole object (dynamic_cast<void*>), so that resolving that class finds it.
    void RegisterInstance(std::type_index type, std::string typeName, std::shared_ptr<void> instance) {
        auto& registration = *registrations.emplace_back(std::make_unique<Registration>());
        registration.lifetime = ServiceLifetime::Instance;
        registration.implementation = type;
        registration.implementationName = std::move(typeName);
        registration.instance = std::move(instance);
    }
    // A scene component (or object): resolving it once it was destroyed is an error, not a dangling pointer.
    template <class T>
    RegistrationBuilder<T> RegisterComponent(T& component) {
        auto builder = RegisterInstance(component);
        registrations.back()->hasLife = true;
        registrations.back()->life = component.Life();
        return builder;
    }

    // Runs once the container is built and its entry points have started.
    void RegisterBuildCallback(std::function<void(Container&)> callback) {
        callbacks.push_back(std::move(callback));
    }

    // The scope `name` under `parent` (nullptr: a root scope), ticked by `loop` (nullptr: the parent's).
    std::unique_ptr<Container> Build(std::string name, Container* parent = nullptr,
                                     FrameLoop* loop = nullptr);

private:
    template <class T>
    Registration& Add(ServiceLifetime lifetime) {
        auto& registration = *registrations.emplace_back(std::make_unique<Registration>());
        registration.lifetime = lifetime;
        registration.implementationName = DemangledName<T>();
        RegistrationBuilder<T>::Describe(registration);
        return registration;
    }

    std::vector<std::unique_ptr<Registration>> registrations;
    std::vector<std::function<void(Container&)>> callbacks;
};

}  // namespace bw::engine
