#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "foundation/EventBase.h"
#include "foundation/Listener.h"
#include "foundation/ListenerKey.h"

namespace bw {

// The function of one listener, called with the raise's arguments as one untyped pack (a tuple of
// references that the typed event made and reads back).
class EventCall {
public:
    virtual ~EventCall() = default;
    virtual void Call(const void* arguments) = 0;
};

// Writes a raise's first two arguments, as untyped values, into `values` (empty for arguments the event
// lacks).
using EventUntyper = void (*)(const void* arguments, std::any (&values)[2]);

// What every event does whatever its arguments: the registry of listeners, raises that call exactly the
// listeners registered when they began, removals and additions during a raise, ended lives and the
// untyped adapters. The typed event (foundation/Event.h) only wraps its listeners' functions, packs its
// arguments and walks the lists of the common raise, so that this bookkeeping is compiled once and not
// once per signature.
class EventCore : public EventBase {
public:
    ~EventCore() override;

    void AddBaseListener(Listener<> listener) override;
    void AddUntypedListener(Listener<const std::any&> listener) override;
    void AddUntypedListener(Listener<const std::any&, const std::any&> listener) override;
    void RemoveListener(const ListenerKey& key) override;

    // Whether a raise now would call anyone.
    bool HasListeners() const;
    // False until a listener is first added: a raiser may skip work done only for listeners.
    bool MayHaveListeners() const { return registry != nullptr; }

protected:
    explicit EventCore(EventUntyper untyper) : untyper(untyper) {}

    // `call` is absent for a listener without a function, which is ignored. `typed` tells that the
    // common raise may call the typed event's own call (Event::TypedCall) without the untyped pack.
    void Add(bool persistent, ListenerKey key, engine::LifetimeRef life, std::unique_ptr<EventCall> call,
             bool typed);
    // A run-time listener that ends with the returned subscription, or with its target's life.
    [[nodiscard]] engine::Subscription Subscribe(ListenerKey key, engine::LifetimeRef targetLife,
                                                 std::unique_ptr<EventCall> call, bool typed);

    struct Entry {
        std::unique_ptr<EventCall> call;
        bool typed = false;
        ListenerKey key;
        engine::LifetimeRef life;
        // A subscription's entry: its life is the subscription's (`life` is its Ref); the life of the
        // listener's target, when there is one, is asked as well.
        std::shared_ptr<engine::Lifetime> subscription;
        engine::LifetimeRef targetLife;
        // The stamp of the removal; raises that began before it still call the listener.
        uint64_t removedAt = 0;

        bool IsAlive() const { return life.IsAlive() && targetLife.IsAlive(); }
        bool IsRemovedFor(uint64_t stamp) const { return removedAt != 0 && removedAt <= stamp; }
        bool IsGone() const { return removedAt != 0 || !IsAlive(); }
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

    class RaiseScope {
    public:
        explicit RaiseScope(Registry& r) : registry(r), stamp(++r.stamp) { ++r.raising; }
        ~RaiseScope() {
            if (--registry.raising == 0 && registry.unsettled) [[unlikely]]
                Settle(registry);
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

        Registry& registry;
        const uint64_t stamp;
    };

    Registry* RegistryOf() const { return registry.get(); }
    // A raise nested in another: every entry's stamp is asked, and entries added meanwhile are called too.
    static void RaiseNested(Registry& r, const void* arguments);
    // A listener whose life ended is met by the common raise: the last raise to end drops it.
    static void NoteEnded(Registry& r) { r.needsCompaction = r.unsettled = true; }
    // Calls a listener that is not the typed event's own (a base or untyped one) with the untyped pack.
    static void CallUntyped(Entry& entry, const void* arguments);

private:
    void Add(bool persistent, Entry entry);
    static void CallAll(Registry& r, List& list, Added& added, uint64_t stamp, const void* arguments);
    static void Call(Registry& r, Entry& entry, uint64_t stamp, const void* arguments);
    template <class Predicate>
    static void Remove(Registry& r, Predicate matches);
    static void Compact(Registry& r);
    template <class Predicate>
    static List Extract(List& list, Predicate matches);
    static void Settle(Registry& r);
    static void Merge(List& list, Added& added);

    EventUntyper untyper;
    std::shared_ptr<Registry> registry;
};

}  // namespace bw
