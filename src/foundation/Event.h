#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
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
        if (registry && registry->raising > 0) {
            registry->keepAlive = registry;
            registry->unsettled = true;
        }
    }

    void AddListener(Listener<Args...> listener) { Add(false, std::move(listener), nullptr); }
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
        // The entry's life is the subscription's; the target's life, when there is one, is asked per call.
        if (listener.life.IsBound()) {
            listener.call = [targetLife = listener.life, call = std::move(listener.call)](Args... args) {
                if (targetLife.IsAlive()) call(std::forward<Args>(args)...);
            };
        }
        listener.life = subscription->Ref();
        Add(false, std::move(listener), subscription);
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
    void AddPersistentListener(Listener<Args...> listener) { Add(true, std::move(listener), nullptr); }

    void AddBaseListener(Listener<> listener) override {
        if constexpr (sizeof...(Args) == 0) {
            AddListener(std::move(listener));
        } else {
            if (!listener) return;
            AddListener(Listener<Args...>(listener.key, std::move(listener.life),
                                          [call = std::move(listener.call)](Args...) { call(); }));
        }
    }

    void AddUntypedListener(Listener<const std::any&> listener) override {
        if (!listener) return;
        AddListener(Listener<Args...>(listener.key, std::move(listener.life),
                                      [call = std::move(listener.call)](Args... args) {
                                          const auto values = Untyped(args...);
                                          call(values[0]);
                                      }));
    }
    void AddUntypedListener(Listener<const std::any&, const std::any&> listener) override {
        if (!listener) return;
        AddListener(Listener<Args...>(listener.key, std::move(listener.life),
                                      [call = std::move(listener.call)](Args... args) {
                                          const auto values = Untyped(args...);
                                          call(values[0], values[1]);
                                      }));
    }

    // Whether a raise now would call anyone.
    bool HasListeners() const {
        if (!registry) return false;
        const Registry& r = *registry;
        auto live = [](const Entry& entry) { return !entry.IsGone(); };
        auto liveAdded = [](const std::unique_ptr<Entry>& entry) { return !entry->IsGone(); };
        return std::any_of(r.persistent.begin(), r.persistent.end(), live) ||
               std::any_of(r.runtime.begin(), r.runtime.end(), live) ||
               std::any_of(r.addedPersistent.begin(), r.addedPersistent.end(), liveAdded) ||
               std::any_of(r.addedRuntime.begin(), r.addedRuntime.end(), liveAdded);
    }

    // False until a listener is first added: a raiser may skip work done only for listeners.
    bool MayHaveListeners() const { return registry != nullptr; }

    void Raise(Args... args) {
        Registry* r = registry.get();
        if (r == nullptr) return;
        if (r->raising > 0) [[unlikely]]
            return RaiseNested(*r, args...);
        // The raise that is not nested in another finds the lists settled by the last raise to end: nothing
        // waits in `added...` and no entry carries a removal stamp, so only ended lives are skipped.
        RaiseScope scope(*r);
        CallFresh(*r, r->persistent, args...);
        CallFresh(*r, r->runtime, args...);
    }

private:
    // The arguments as untyped values, with at least two slots (empty for arguments the event lacks).
    static std::array<std::any, std::max<size_t>(2, sizeof...(Args))> Untyped(Args&... args) {
        return {UntypedValue(args)...};
    }
    template <class A>
    static std::any UntypedValue(A& arg) {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (std::is_copy_constructible_v<Plain>) {
            return std::any(Plain(arg));
        } else {
            return std::any(&arg);
        }
    }

    struct Entry {
        Listener<Args...> listener;
        // Owned by the entry of a subscription, whose reset ends it (the listener's life is its Ref).
        std::shared_ptr<engine::Lifetime> subscription;
        // The stamp of the removal; raises that began before it still call the listener.
        uint64_t removedAt = 0;

        bool IsRemovedFor(uint64_t stamp) const { return removedAt != 0 && removedAt <= stamp; }
        bool IsGone() const { return removedAt != 0 || !listener.life.IsAlive(); }
    };
    // Entries lie side by side for fast raises. While a raise runs a list never grows (entries added
    // meanwhile wait, on the heap, in `added...`) and never shrinks (removals are stamps), so a running
    // listener stays where it is; the last raise to end settles both.
    using List = std::vector<Entry>;
    using Added = std::vector<std::unique_ptr<Entry>>;

    struct Registry {
        List persistent;
        List runtime;
        Added addedPersistent;
        Added addedRuntime;
        int raising = 0;
        uint64_t stamp = 0;
        bool needsCompaction = false;
        // Something for the end of the last raise: entries added, removed or ended, or the event gone.
        bool unsettled = false;
        std::shared_ptr<Registry> keepAlive;
    };

    struct RaiseScope {
        explicit RaiseScope(Registry& r) : registry(r), stamp(++r.stamp) { ++r.raising; }
        ~RaiseScope() {
            if (--registry.raising == 0 && registry.unsettled) [[unlikely]]
                Settle(registry);
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Registry& registry;
        uint64_t stamp;
    };

    void Add(bool persistent, Listener<Args...> listener, std::shared_ptr<engine::Lifetime> subscription) {
        if (!listener) return;
        if (!registry) registry = std::make_shared<Registry>();
        Registry& r = *registry;
        Entry entry{std::move(listener), std::move(subscription), 0};
        if (r.raising > 0) {
            (persistent ? r.addedPersistent : r.addedRuntime)
                .push_back(std::make_unique<Entry>(std::move(entry)));
            r.unsettled = true;
            return;
        }
        Compact(r);
        (persistent ? r.persistent : r.runtime).push_back(std::move(entry));
    }

    static void CallAll(Registry& r, List& list, Added& added, uint64_t stamp, Args&... args) {
        // What is added during this raise lies beyond these bounds; the list itself neither grows nor
        // shrinks while a raise runs, so its entries stay where they are.
        const size_t addedCount = added.size();
        for (Entry *entry = list.data(), *end = entry + list.size(); entry != end; ++entry)
            Call(r, *entry, stamp, args...);
        for (size_t i = 0; i < addedCount; ++i) Call(r, *added[i], stamp, args...);
    }

    // Kept out of line, as Settle is, so that the common raise stays small enough to be fast.
    [[gnu::noinline]] static void RaiseNested(Registry& r, Args&... args) {
        RaiseScope scope(r);
        if (!r.persistent.empty() || !r.addedPersistent.empty()) {
            CallAll(r, r.persistent, r.addedPersistent, scope.stamp, args...);
        }
        CallAll(r, r.runtime, r.addedRuntime, scope.stamp, args...);
    }
    static void CallFresh(Registry& r, List& list, Args&... args) {
        for (Entry *entry = list.data(), *end = entry + list.size(); entry != end; ++entry) {
            if (!entry->listener.life.IsAlive()) [[unlikely]] {
                r.needsCompaction = r.unsettled = true;
                continue;
            }
            entry->listener.call(args...);
        }
    }

    static void Call(Registry& r, Entry& entry, uint64_t stamp, Args&... args) {
        if (entry.IsRemovedFor(stamp)) return;
        if (!entry.listener.life.IsAlive()) {
            r.needsCompaction = r.unsettled = true;
            return;
        }
        entry.listener.call(args...);
    }

    template <class Predicate>
    static void Remove(Registry& r, Predicate matches) {
        if (r.raising > 0) {
            const uint64_t stamp = ++r.stamp;
            auto mark = [&](Entry& entry) {
                if (entry.removedAt == 0 && matches(entry)) {
                    entry.removedAt = stamp;
                    r.needsCompaction = r.unsettled = true;
                }
            };
            for (auto& entry : r.runtime) mark(entry);
            for (auto& entry : r.addedRuntime) mark(*entry);
            return;
        }
        List removed = Extract(r.runtime, matches);
        // `removed` is destroyed here, after the list is whole again: a listener's captures may end
        // subscriptions of this very event while they are destroyed.
    }

    // Drops removed entries and those whose life has ended.
    static void Compact(Registry& r) {
        r.needsCompaction = false;
        auto gone = [](const Entry& entry) { return entry.IsGone(); };
        List removedPersistent = Extract(r.persistent, gone);
        List removedRuntime = Extract(r.runtime, gone);
    }

    template <class Predicate>
    static List Extract(List& list, Predicate matches) {
        bool any = false;
        for (const auto& entry : list) any = any || matches(entry);
        if (!any) return {};
        List kept;
        List removed;
        for (auto& entry : list) (matches(entry) ? removed : kept).push_back(std::move(entry));
        list.swap(kept);
        return removed;
    }

    [[gnu::noinline]] static void Settle(Registry& r) {
        r.unsettled = false;
        Merge(r.persistent, r.addedPersistent);
        Merge(r.runtime, r.addedRuntime);
        if (r.needsCompaction) Compact(r);
        if (r.keepAlive) {
            // The event is gone: this was the registry's last owner.
            auto last = std::move(r.keepAlive);
        }
    }

    static void Merge(List& list, Added& added) {
        if (added.empty()) return;
        Added waiting;
        waiting.swap(added);
        for (auto& entry : waiting) list.push_back(std::move(*entry));
    }

    std::shared_ptr<Registry> registry;
};

}  // namespace bw
