#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "foundation/EventBase.h"
#include "foundation/Listener.h"

namespace bw {

// The event of the game: zero to four arguments, listeners called synchronously in order of addition,
// the persistent ones (bound with configuration or scene data) before the run-time ones.
//
// A raise calls exactly the listeners registered when it began: listeners may add or remove listeners of
// the event being raised (the change counts from the next raise), and may even destroy the event. A
// listener whose target's life has ended, or whose subscription was reset, is never called again, also
// not by a raise already in progress: its target may be gone. An exception from a listener ends the raise
// and reaches the raiser. Main thread only.
template <class... Args>
class Event : public EventBase {
    static_assert(sizeof...(Args) <= 4, "events carry at most four arguments");

public:
    Event() = default;
    ~Event() override {
        // Destroyed by one of its own listeners: the raise finishes on the registry and releases it.
        if (registry && registry->raising > 0) registry->keepAlive = registry;
    }

    void AddListener(Listener<Args...> listener) { Add(State().runtime, std::move(listener), nullptr); }
    template <auto Method, class T>
    void AddListener(T& target) {
        AddListener(Listener<Args...>::template Of<Method>(target));
    }

    void RemoveListener(const ListenerKey& key) override {
        if (key.IsAnonymous() || !registry) return;
        Remove(*registry, [&key](const Entry& entry) { return entry.listener.key == key; });
    }
    template <auto Method, class T>
    void RemoveListener(T& target) {
        RemoveListener(ListenerKey::Of<Method>(&target));
    }

    // Adds a run-time listener that ends when the returned subscription is reset or destroyed; from then
    // on no raise calls it, not even one in progress.
    [[nodiscard]] engine::Subscription Subscribe(Listener<Args...> listener) {
        if (!listener) return {};
        auto subscription = std::make_shared<engine::Lifetime>();
        Add(State().runtime, std::move(listener), subscription);
        std::weak_ptr<Registry> weakRegistry = registry;
        std::weak_ptr<engine::Lifetime> weakSubscription = subscription;
        return engine::Subscription([weakRegistry, weakSubscription] {
            auto ended = weakSubscription.lock();
            if (!ended) return;
            ended->End();
            if (auto r = weakRegistry.lock()) {
                Remove(*r, [&ended](const Entry& entry) { return entry.subscription == ended; });
            }
        });
    }

    // A listener bound with configuration or scene data: called before the run-time listeners and never
    // removed by run-time code.
    void AddPersistentListener(Listener<Args...> listener) {
        Add(State().persistent, std::move(listener), nullptr);
    }

    void AddBaseListener(Listener<> listener) override {
        if constexpr (sizeof...(Args) == 0) {
            AddListener(std::move(listener));
        } else {
            if (!listener) return;
            AddListener(Listener<Args...>(listener.key, std::move(listener.life),
                                          [call = std::move(listener.call)](Args...) { call(); }));
        }
    }

    void Raise(Args... args) {
        Registry* r = registry.get();
        if (r == nullptr) return;
        RaiseScope scope(*r);
        CallAll(*r, r->persistent, scope.stamp, args...);
        CallAll(*r, r->runtime, scope.stamp, args...);
    }

private:
    struct Entry {
        Listener<Args...> listener;
        // Set for subscriptions: its end stops the calls at once.
        std::shared_ptr<engine::Lifetime> subscription;
        // The stamp of the removal; raises that began before it still call the listener.
        uint64_t removedAt = 0;

        bool IsLive() const { return listener.life.IsAlive() && (!subscription || subscription->IsAlive()); }
    };
    // Entries live on the heap, so that a listener running while the list grows stays where it is.
    using List = std::vector<std::unique_ptr<Entry>>;

    struct Registry {
        List persistent;
        List runtime;
        int raising = 0;
        uint64_t stamp = 0;
        bool needsCompaction = false;
        std::shared_ptr<Registry> keepAlive;
    };

    struct RaiseScope {
        explicit RaiseScope(Registry& r) : registry(r), stamp(++r.stamp) { ++r.raising; }
        ~RaiseScope() {
            if (--registry.raising == 0) Settle(registry);
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Registry& registry;
        uint64_t stamp;
    };

    Registry& State() {
        if (!registry) registry = std::make_shared<Registry>();
        return *registry;
    }

    void Add(List& list, Listener<Args...> listener, std::shared_ptr<engine::Lifetime> subscription) {
        if (!listener) return;
        if (registry->raising == 0) Compact(*registry);
        list.push_back(std::make_unique<Entry>(Entry{std::move(listener), std::move(subscription), 0}));
    }

    static void CallAll(Registry& r, List& list, uint64_t stamp, Args&... args) {
        // Entries added during this raise lie beyond `count`; none is erased before the raise ends.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *list[i];
            if (entry.removedAt != 0 && entry.removedAt <= stamp) continue;
            if (!entry.IsLive()) {
                r.needsCompaction = true;
                continue;
            }
            entry.listener.call(args...);
        }
    }

    template <class Predicate>
    static void Remove(Registry& r, Predicate matches) {
        if (r.raising > 0) {
            const uint64_t stamp = ++r.stamp;
            for (auto& entry : r.runtime) {
                if (entry->removedAt == 0 && matches(*entry)) {
                    entry->removedAt = stamp;
                    r.needsCompaction = true;
                }
            }
            return;
        }
        List removed = Extract(r.runtime, [&matches](const Entry& entry) { return matches(entry); });
        // `removed` is destroyed here, after the list is whole again: a listener's captures may end
        // subscriptions of this very event while they are destroyed.
    }

    // Drops removed entries and those whose life has ended.
    static void Compact(Registry& r) {
        r.needsCompaction = false;
        auto gone = [](const Entry& entry) { return entry.removedAt != 0 || !entry.IsLive(); };
        List removedPersistent = Extract(r.persistent, gone);
        List removedRuntime = Extract(r.runtime, gone);
    }

    template <class Predicate>
    static List Extract(List& list, Predicate matches) {
        bool any = false;
        for (const auto& entry : list) any = any || matches(*entry);
        if (!any) return {};
        List kept;
        List removed;
        for (auto& entry : list) (matches(*entry) ? removed : kept).push_back(std::move(entry));
        list.swap(kept);
        return removed;
    }

    static void Settle(Registry& r) {
        if (r.needsCompaction) Compact(r);
        if (r.keepAlive) {
            // The event is gone: this was the registry's last owner.
            auto last = std::move(r.keepAlive);
        }
    }

    std::shared_ptr<Registry> registry;
};

}  // namespace bw
