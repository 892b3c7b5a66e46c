#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Subscription.h"

namespace bw::engine {

// The engine services that components of scene objects reach through their world (the UI root, the
// tween player): a component made from a template has no constructor arguments, so it asks here. Each
// service is provided by its owner for as long as the returned subscription lives. Main thread only.
class WorldServices {
public:
    WorldServices() : entries(std::make_shared<Entries>()) {}
    WorldServices(const WorldServices&) = delete;
    WorldServices& operator=(const WorldServices&) = delete;

    // Provides `service` as T, in place of any other T, until the subscription ends.
    template <class T>
    [[nodiscard]] Subscription Provide(T& service) {
        const std::type_index id(typeid(T));
        (*entries)[id] = &service;
        std::weak_ptr<Entries> weak = entries;
        return Subscription([weak, id, target = static_cast<void*>(&service)] {
            auto list = weak.lock();
            if (!list) return;
            auto found = list->find(id);
            if (found != list->end() && found->second == target) list->erase(found);
        });
    }

    // The provided T, or nullptr.
    template <class T>
    T* Find() const {
        auto found = entries->find(std::type_index(typeid(T)));
        return found == entries->end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    using Entries = std::unordered_map<std::type_index, void*>;
    std::shared_ptr<Entries> entries;
};

}  // namespace bw::engine
