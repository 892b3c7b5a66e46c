#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/ClassName.h"
#include "foundation/IInit.h"
#include "foundation/IInitIndicator.h"
#include "foundation/Listener.h"
#include "foundation/SingletonWrapper.h"

namespace bw {

// Waits for singleton services to exist and report themselves initialized, then initializes an IInit
// with them, once. Dependencies ready at the call are delivered in type order during it; the others as
// they become ready, from inside the event raise that completes them. `life` is the waiter's: once it has
// ended no wait calls on (a destroyed waiting component is never initialized).
class InitUtility {
public:
    template <class... Ts>
    static void Init(IInit<Ts...>& self, engine::LifetimeRef life = {}) {
        Wait<Ts...>(self, std::move(life), std::index_sequence_for<Ts...>());
    }

private:
    template <class... Ts, size_t... Is>
    static void Wait(IInit<Ts...>& self, engine::LifetimeRef life, std::index_sequence<Is...>) {
        auto instances = std::make_shared<std::tuple<Ts*...>>();
        IInit<Ts...>* initializer = &self;
        (ListenInit<Ts>([instances, initializer](
                            Ts& instance) { SetInstanceAndTryInit<Is>(instance, *instances, *initializer); },
                        life),
         ...);
    }

    template <size_t Index, class T, class... Ts>
    static void SetInstanceAndTryInit(T& instance, std::tuple<Ts*...>& instances, IInit<Ts...>& initializer) {
        std::get<Index>(instances) = &instance;
        const bool complete =
            std::apply([](auto*... slots) { return ((slots != nullptr) && ...); }, instances);
        if (!complete) return;
        std::apply([&initializer](auto*... slots) { initializer.Init(*slots...); }, instances);
    }

    template <class T>
    static void ListenInit(std::function<void(T&)> handler, const engine::LifetimeRef& life) {
        if (!handler) return;
        ListenSingletonInstance<T>(
            [handler, life](T& instance) {
                auto* indicator = dynamic_cast<IInitIndicator*>(&instance);
                if (!indicator) {
                    engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                        "({0}){1} is not subclass of {2}", FullClassName(typeid(instance)),
                        Describe(instance), "IInitIndicator"));
                    return;
                }
                if (indicator->IsInitialized()) {
                    handler(instance);
                    return;
                }
                auto token = std::make_shared<char>();
                const ListenerKey key = ListenerKey::Of<&Tag>(token.get());
                indicator->OnInitialized().AddListener(
                    Listener<bool>(key, life, [token, key, indicator, handler, &instance](bool ready) {
                        if (!ready) return;
                        indicator->OnInitialized().RemoveListener(key);
                        handler(instance);
                    }));
            },
            life);
    }

    // Waits for the instance to exist; never creates it.
    template <class T>
    static void ListenSingletonInstance(std::function<void(T&)> handler, const engine::LifetimeRef& life) {
        const SingletonWrapper wrapper = SingletonWrapper::Of<T>();
        if (wrapper.IsInstanced()) {
            handler(*dynamic_cast<T*>(wrapper.Instance()));
            return;
        }
        auto token = std::make_shared<char>();
        const ListenerKey key = ListenerKey::Of<&Tag>(token.get());
        wrapper.OnInstanceChanged().AddBaseListener(Listener<>(key, life, [token, key, wrapper, handler] {
            if (!wrapper.IsInstanced()) return;
            wrapper.OnInstanceChanged().RemoveListener(key);
            handler(*dynamic_cast<T*>(wrapper.Instance()));
        }));
    }

    template <class T>
    static std::string Describe(T& instance) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return instance.Object().Name();
        } else if constexpr (std::is_base_of_v<engine::Asset, T>) {
            return instance.AssetPath();
        } else {
            return ShortClassName(typeid(instance));
        }
    }

    static void Tag() {}
};

// A scene component initialized once, when it starts or later, with the singleton services it depends on.
template <class... Ts>
class InitBehaviour : public engine::Component, public IInit<Ts...> {
protected:
    void Start() override { InitUtility::Init<Ts...>(*this, Life()); }
};

}  // namespace bw
