#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "foundation/EventCore.h"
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
class Event : public EventCore {
    static_assert(sizeof...(Args) <= 4, "events carry at most four arguments");

public:
    Event() : EventCore(&Untype) {}

    void AddListener(Listener<Args...> listener) { AddTyped(false, std::move(listener)); }
    template <auto Method, class T>
    void AddListener(T& target) {
        AddListener(Listener<Args...>::template Of<Method>(target));
    }

    using EventCore::RemoveListener;
    template <auto Method, class T>
    void RemoveListener(T& target) {
        RemoveListener(ListenerKey::Of<Method>(&target));
    }

    // Adds a run-time listener that ends when the returned subscription is reset or destroyed; from then
    // on no raise calls it, not even one in progress.
    [[nodiscard]] engine::Subscription Subscribe(Listener<Args...> listener) {
        if (!listener) return {};
        return EventCore::Subscribe(listener.key, std::move(listener.life), Wrap(std::move(listener.call)),
                                    true);
    }

    // A listener bound with configuration or scene data: called before the run-time listeners and never
    // removed by run-time code.
    void AddPersistentListener(Listener<Args...> listener) { AddTyped(true, std::move(listener)); }

    void Raise(Args... args) {
        Registry* r = RegistryOf();
        if (r == nullptr) return;
        if (r->raising > 0) [[unlikely]] {
            const Arguments arguments{args...};
            return RaiseNested(*r, &arguments);
        }
        // The raise that is not nested in another finds the lists settled by the last raise to end: nothing
        // waits in `added...` and no entry carries a removal stamp, so only ended lives are skipped.
        RaiseScope scope(*r);
        CallFresh(*r, r->persistent, args...);
        CallFresh(*r, r->runtime, args...);
    }

private:
    // A raise's arguments as the core passes them to each listener: references to the raise's own copies.
    using Arguments = std::tuple<Args&...>;

    class TypedCall final : public EventCall {
    public:
        explicit TypedCall(typename Listener<Args...>::Function function) : function(std::move(function)) {}
        void Call(const void* arguments) override {
            std::apply(function, *static_cast<const Arguments*>(arguments));
        }

        typename Listener<Args...>::Function function;
    };

    // Each listener costs one call of its function: a typed entry's call is this event's own.
    static void CallFresh(Registry& r, List& list, Args&... args) {
        for (Entry *entry = list.data(), *end = entry + list.size(); entry != end; ++entry) {
            if (!entry->IsAlive()) [[unlikely]] {
                NoteEnded(r);
                continue;
            }
            if (entry->typed) [[likely]] {
                static_cast<TypedCall&>(*entry->call).function(args...);
            } else {
                const Arguments arguments{args...};
                CallUntyped(*entry, &arguments);
            }
        }
    }

    static std::unique_ptr<EventCall> Wrap(typename Listener<Args...>::Function function) {
        return std::make_unique<TypedCall>(std::move(function));
    }

    void AddTyped(bool persistent, Listener<Args...> listener) {
        if (!listener) return;
        Add(persistent, listener.key, std::move(listener.life), Wrap(std::move(listener.call)), true);
    }

    // The first two arguments as untyped values: a copy of each, or a pointer to one that cannot be copied.
    static void Untype(const void* arguments, std::any (&values)[2]) {
        if constexpr (sizeof...(Args) > 0) {
            const Arguments& pack = *static_cast<const Arguments*>(arguments);
            values[0] = UntypedValue(std::get<0>(pack));
            if constexpr (sizeof...(Args) > 1) values[1] = UntypedValue(std::get<1>(pack));
        }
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
};

}  // namespace bw
