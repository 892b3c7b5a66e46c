#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IDisposable.h"
#include "engine/log/Log.h"
#include "foundation/ClassName.h"
#include "foundation/Event.h"
#include "framework/managers/IManager.h"

namespace bw {

// Keeps controllers by key, in order of creation, and creates them on demand (TryCreateController).
// The second form, Manager<TController, TKey, TKeysManager>, mirrors another manager whose controllers
// are its keys (TKey = TKeyController*, TKeysManager an IManager<TKeyController>): a controller is spawned
// for every key the other adds and despawned when it removes it.
template <class TController, class TKey, class... TKeysManager>
class Manager : public IManager<TController> {
    static_assert(sizeof...(TKeysManager) == 0, "a manager mirrors at most one keys manager");

public:
    Manager() = default;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // False with no controller for a key that is not held.
    bool TryGet(const TKey& key, TController*& controller) const {
        const auto found = Find(key);
        controller = found == managed.end() ? nullptr : found->second.get();
        return controller != nullptr;
    }

    std::vector<TController*> Managed() const override {
        std::vector<TController*> result;
        result.reserve(managed.size());
        for (const auto& entry : managed) result.push_back(entry.second.get());
        return result;
    }
    Event<TController*>& OnAdded() override { return onAdded; }
    Event<TController*>& OnRemoved() override { return onRemoved; }

protected:
    // Makes the controller of `key`; false leaves the manager unchanged.
    virtual bool TryCreateController(const TKey& key, std::shared_ptr<TController>& controller) = 0;

    // Creates the key's controller, holds it and raises OnAdded. A key already held keeps its controller.
    void Spawn(const TKey& key) {
        if (Find(key) != managed.end()) {
            engine::Log::Warning(ShortClassName(typeid(*this)) + ": the key is already held");
            return;
        }
        std::shared_ptr<TController> controller;
        if (!TryCreateController(key, controller) || !controller) return;
        managed.emplace_back(key, controller);
        onAdded.Raise(controller.get());
    }

    // Drops the key's controller, raises OnRemoved and then disposes it (listeners still see it alive).
    void Despawn(const TKey& key) {
        const auto found = Find(key);
        if (found == managed.end()) return;
        std::shared_ptr<TController> controller = std::move(found->second);
        managed.erase(found);
        onRemoved.Raise(controller.get());
        if constexpr (std::is_polymorphic_v<TController>) {
            if (auto* disposable = dynamic_cast<engine::IDisposable*>(controller.get()))
                disposable->Dispose();
        }
    }

private:
    using Entries = std::vector<std::pair<TKey, std::shared_ptr<TController>>>;

    typename Entries::const_iterator Find(const TKey& key) const {
        return std::find_if(managed.begin(), managed.end(),
                            [&key](const auto& entry) { return entry.first == key; });
    }
    typename Entries::iterator Find(const TKey& key) {
        return std::find_if(managed.begin(), managed.end(),
                            [&key](const auto& entry) { return entry.first == key; });
    }

    Entries managed;
    Event<TController*> onAdded;
    Event<TController*> onRemoved;
};

template <class TController, class TKey, class TKeysManager>
class Manager<TController, TKey, TKeysManager> : public Manager<TController, TKey> {
    static_assert(std::is_pointer_v<TKey>, "the keys of a mirror are the other manager's controllers");
    static_assert(std::is_base_of_v<IManager<std::remove_pointer_t<TKey>>, TKeysManager>,
                  "the keys manager manages the key type");

protected:
    // Mirrors the additions and removals that follow; keys held already are not spawned.
    explicit Manager(TKeysManager& keysManager)
        : keysManager(keysManager),
          added(keysManager.OnAdded().Subscribe([this](TKey key) { this->Spawn(key); })),
          removed(keysManager.OnRemoved().Subscribe([this](TKey key) { this->Despawn(key); })) {}

    TKeysManager& keysManager;

private:
    engine::Subscription added;
    engine::Subscription removed;
};

}  // namespace bw
