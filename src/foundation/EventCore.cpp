/*
 * Keeps an event's listeners in a registry and calls them with one untyped pack of arguments.
 * Outside a raise, additions and removals change the lists at once. During one, additions wait in
 * side lists and removals only stamp entries, because the entry of a running listener must not
 * move. When the outermost raise ends, Settle merges what waited and drops what was removed or has
 * ended. The registry is shared so that it can outlive an event destroyed by its own listener.
 */
#include "foundation/EventCore.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace bw {

namespace {

// A listener without arguments, called on every raise whatever the event carries.
class BaseCall final : public EventCall {
public:
    explicit BaseCall(std::function<void()> function) : function(std::move(function)) {}
    void Call(const void*) override { function(); }

private:
    std::function<void()> function;
};

// A listener of the first one or two arguments as untyped values.
template <class Function>
class UntypedCall final : public EventCall {
public:
    UntypedCall(EventUntyper untyper, Function function) : untyper(untyper), function(std::move(function)) {}
    void Call(const void* arguments) override {
        std::any values[2];
        untyper(arguments, values);
        if constexpr (std::is_invocable_v<Function&, const std::any&>) {
            function(values[0]);
        } else {
            function(values[0], values[1]);
        }
    }

private:
    EventUntyper untyper;
    Function function;
};

}  // namespace

EventCore::~EventCore() {
    // Destroyed by one of its own listeners: the raise finishes on the registry and releases it.
    if (registry && registry->raising > 0) {
        // The registry owns itself from here on, past the event's own pointer. `unsettled` makes
        // the last raise call Settle, which breaks that cycle.
        registry->keepAlive = registry;
        registry->unsettled = true;
    }
}

void EventCore::AddBaseListener(Listener<> listener) {
    if (!listener) return;
    // Marked as not typed, since the common raise casts typed entries to the event's own call
    // class; this one must go through the virtual call.
    Add(false, listener.key, std::move(listener.life), std::make_unique<BaseCall>(std::move(listener.call)),
        false);
}

void EventCore::AddUntypedListener(Listener<const std::any&> listener) {
    if (!listener) return;
    using Function = Listener<const std::any&>::Function;
    Add(false, listener.key, std::move(listener.life),
        std::make_unique<UntypedCall<Function>>(untyper, std::move(listener.call)), false);
}

void EventCore::AddUntypedListener(Listener<const std::any&, const std::any&> listener) {
    if (!listener) return;
    using Function = Listener<const std::any&, const std::any&>::Function;
    Add(false, listener.key, std::move(listener.life),
        std::make_unique<UntypedCall<Function>>(untyper, std::move(listener.call)), false);
}

void EventCore::RemoveListener(const ListenerKey& key) {
    if (key.IsAnonymous() || !registry) return;
    Remove(*registry, [&key](const Entry& entry) { return entry.key == key; });
}

// Waiting additions count as well, since a nested raise calls them too.
bool EventCore::HasListeners() const {
    if (!registry) return false;
    const Registry& r = *registry;
    auto live = [](const Entry& entry) { return !entry.IsGone(); };
    auto liveAdded = [](const std::unique_ptr<Entry>& entry) { return !entry->IsGone(); };
    return std::any_of(r.persistent.begin(), r.persistent.end(), live) ||
           std::any_of(r.runtime.begin(), r.runtime.end(), live) ||
           std::any_of(r.addedPersistent.begin(), r.addedPersistent.end(), liveAdded) ||
           std::any_of(r.addedRuntime.begin(), r.addedRuntime.end(), liveAdded);
}

void EventCore::Add(bool persistent, ListenerKey key, engine::LifetimeRef life,
                    std::unique_ptr<EventCall> call, bool typed) {
    if (!call) return;
    Add(persistent, Entry{std::move(call), typed, key, std::move(life), nullptr, {}, 0});
}

engine::Subscription EventCore::Subscribe(ListenerKey key, engine::LifetimeRef targetLife,
                                          std::unique_ptr<EventCall> call, bool typed) {
    if (!call) return {};
    auto subscription = std::make_shared<engine::Lifetime>();
    Add(false,
        Entry{std::move(call), typed, key, subscription->Ref(), subscription, std::move(targetLife), 0});
    // Read after Add, which creates the registry for a first listener. Both pointers are weak, so
    // a subscription that outlives the event keeps no listener alive and finds nothing to remove.
    std::weak_ptr<Registry> weakRegistry = registry;
    std::weak_ptr<engine::Lifetime> weakSubscription = subscription;
    return engine::Subscription([weakRegistry, weakSubscription] {
        auto ended = weakSubscription.lock();
        if (!ended) return;
        // Ends the life before the removal: a raise in progress ignores a later removal stamp, but
        // skips an entry whose life has ended.
        ended->End();
        if (auto r = weakRegistry.lock()) {
            Remove(*r, [&ended](const Entry& entry) { return entry.subscription == ended; });
        }
    });
}

void EventCore::Add(bool persistent, Entry entry) {
    if (!registry) registry = std::make_shared<Registry>();
    Registry& r = *registry;
    if (r.raising > 0) {
        (persistent ? r.addedPersistent : r.addedRuntime)
            .push_back(std::make_unique<Entry>(std::move(entry)));
        r.unsettled = true;
        return;
    }
    // Clears out ended entries even when the event is seldom raised.
    Compact(r);
    (persistent ? r.persistent : r.runtime).push_back(std::move(entry));
}

// Kept out of line, as Settle is, so that the common raise stays small enough to be fast.
[[gnu::noinline]] void EventCore::RaiseNested(Registry& r, const void* arguments) {
    RaiseScope scope(r);
    if (!r.persistent.empty() || !r.addedPersistent.empty()) {
        CallAll(r, r.persistent, r.addedPersistent, scope.stamp, arguments);
    }
    CallAll(r, r.runtime, r.addedRuntime, scope.stamp, arguments);
}

void EventCore::CallAll(Registry& r, List& list, Added& added, uint64_t stamp, const void* arguments) {
    // What is added during this raise lies beyond these bounds; the list itself neither grows nor
    // shrinks while a raise runs, so its entries stay where they are.
    const size_t addedCount = added.size();
    for (Entry *entry = list.data(), *end = entry + list.size(); entry != end; ++entry)
        Call(r, *entry, stamp, arguments);
    // Indexed because a listener may add more and make `added` reallocate; the entry itself is on
    // the heap and stays in place.
    for (size_t i = 0; i < addedCount; ++i) Call(r, *added[i], stamp, arguments);
}

void EventCore::Call(Registry& r, Entry& entry, uint64_t stamp, const void* arguments) {
    if (entry.IsRemovedFor(stamp)) return;
    if (!entry.IsAlive()) {
        r.needsCompaction = r.unsettled = true;
        return;
    }
    entry.call->Call(arguments);
}

void EventCore::CallUntyped(Entry& entry, const void* arguments) {
    entry.call->Call(arguments);
}

template <class Predicate>
void EventCore::Remove(Registry& r, Predicate matches) {
    if (r.raising > 0) {
        // Raises and removals draw on one counter. A raise with stamp 5 still calls a listener
        // removed at 6, while a nested raise that begins later with 7 skips it.
        const uint64_t stamp = ++r.stamp;
        auto mark = [&](Entry& entry) {
            // The first stamp stands: a later one would let a raise begun between two removals
            // call the listener again.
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
void EventCore::Compact(Registry& r) {
    r.needsCompaction = false;
    auto gone = [](const Entry& entry) { return entry.IsGone(); };
    List removedPersistent = Extract(r.persistent, gone);
    List removedRuntime = Extract(r.runtime, gone);
}

template <class Predicate>
EventCore::List EventCore::Extract(List& list, Predicate matches) {
    bool any = false;
    for (const auto& entry : list) any = any || matches(entry);
    if (!any) return {};
    List kept;
    List removed;
    // Both lists keep their order, so listeners are still called in order of addition: taking B
    // out of A, B, C leaves A, C.
    for (auto& entry : list) (matches(entry) ? removed : kept).push_back(std::move(entry));
    list.swap(kept);
    return removed;
}

[[gnu::noinline]] void EventCore::Settle(Registry& r) {
    r.unsettled = false;
    // Merging comes before compaction because an entry added and removed within the same raise
    // brings its stamp along. The common raise does not look at stamps, so such an entry must be
    // dropped here.
    Merge(r.persistent, r.addedPersistent);
    Merge(r.runtime, r.addedRuntime);
    if (r.needsCompaction) Compact(r);
    // Stays the last step, as `r` may no longer exist once `last` is destroyed.
    if (r.keepAlive) {
        // The event is gone: this was the registry's last owner.
        auto last = std::move(r.keepAlive);
    }
}

// Needs a moment when no raise runs, since growing the list may move its entries.
void EventCore::Merge(List& list, Added& added) {
    if (added.empty()) return;
    Added waiting;
    waiting.swap(added);
    for (auto& entry : waiting) list.push_back(std::move(*entry));
}

}  // namespace bw
