#pragma once

#include <type_traits>

#include "engine/reflect/IReflected.h"
#include "foundation/EventBase.h"
#include "foundation/SingletonAsset.h"
#include "foundation/SingletonBehaviour.h"

namespace bw {

// The static members of one singleton type, seen without its type: code that holds only a wrapper can
// read the instance, ask whether it exists and listen for its changes.
class SingletonWrapper {
public:
    template <class T>
    static SingletonWrapper Of() {
        static_assert(IsSingleton<T>(), "only singleton types can be wrapped");
        return SingletonWrapper(&InstanceOf<T>, &T::IsInstanced, &EventOf<T>);
    }

    // The wrapped type's Instance: for a component singleton this may find or create it.
    engine::IReflected* Instance() const { return instance(); }
    bool IsInstanced() const { return isInstanced(); }
    EventBase& OnInstanceChanged() const { return onInstanceChanged(); }

private:
    using InstanceFn = engine::IReflected* (*)();
    using IsInstancedFn = bool (*)();
    using EventFn = EventBase& (*)();

    SingletonWrapper(InstanceFn instance, IsInstancedFn isInstanced, EventFn onInstanceChanged)
        : instance(instance), isInstanced(isInstanced), onInstanceChanged(onInstanceChanged) {}

    template <class T>
    static constexpr bool IsSingleton() {
        return std::is_base_of_v<SingletonBehaviour<T>, T> || std::is_base_of_v<SingletonAsset<T>, T>;
    }
    template <class T>
    static engine::IReflected* InstanceOf() {
        return T::Instance();
    }
    template <class T>
    static EventBase& EventOf() {
        return T::OnInstanceChanged();
    }

    InstanceFn instance;
    IsInstancedFn isInstanced;
    EventFn onInstanceChanged;
};

}  // namespace bw
