#pragma once

#include <any>
#include <type_traits>
#include <utility>

#include "foundation/EventBase.h"
#include "foundation/ExtensionsEvent.h"
#include "foundation/IReactive.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/Listener.h"
#include "foundation/ListenerKey.h"
#include "foundation/ReactiveBase.h"

namespace bw {

// An object whose reactive fields can be listed: ReactiveFields() gives a pointer to each field that
// can hold a reactive (null for one that holds nothing).
template <class Container>
concept HasReactiveFields = requires(Container& container) {
    { *std::begin(container.ReactiveFields()) } -> std::convertible_to<IReactive<>*>;
};

namespace detail {
template <class V>
requires(!std::is_void_v<V>) V ReactiveValueProbe(const IReadOnlyReactive<V>*, int);
template <class V>
requires(!std::is_void_v<V>) V ReactiveValueProbe(const IReadWriteReactive<V>*, long);
void ReactiveValueProbe(const void*, ...);
}  // namespace detail

// The value type of a reactive type: the T of its typed read-only interface, else of its typed read-write
// interface; void when it has neither.
template <class R>
using ReactiveValueType = decltype(detail::ReactiveValueProbe(std::declval<const R*>(), 0));

// Wiring reactive fields to a reaction. Main thread only.
class ReactiveUtility {
public:
    // Subscribes `changeReaction` to the change event of every field that holds a reactive (`listen`),
    // or removes its registrations by target and function (not `listen`).
    template <HasReactiveFields Container>
    static void ListenAllReactiveFields(Container& container, const Listener<>& changeReaction, bool listen) {
        for (IReactive<>* field : container.ReactiveFields()) {
            if (field == nullptr) continue;
            if (listen) {
                ExtensionsEvent::AddBaseListener(field->OnChanged(), changeReaction);
            } else {
                ExtensionsEvent::RemoveBaseListener(field->OnChanged(), changeReaction);
            }
        }
    }

    // Subscribes `listener` to `event`, known only by its untyped base: from then on each raise passes
    // the event's first argument, or its first two, as untyped values.
    static void AddListener(EventBase& event, Listener<const std::any&> listener) {
        event.AddUntypedListener(std::move(listener));
    }
    static void AddListener(EventBase& event, Listener<const std::any&, const std::any&> listener) {
        event.AddUntypedListener(std::move(listener));
    }
    // Removes from `event` every subscription with `listener`'s target and function.
    static void RemoveListener(EventBase& event, const Listener<const std::any&>& listener) {
        event.RemoveListener(listener.key);
    }
    static void RemoveListener(EventBase& event, const Listener<const std::any&, const std::any&>& listener) {
        event.RemoveListener(listener.key);
    }

    // Wires a record's fields to raise the record's OnChanged with the record.
    template <class T>
    requires(std::is_base_of_v<ReactiveBase<T>, T>&& HasReactiveFields<T>) static void WrapAllReactiveFields(
        T& self) {
        Listener<> reaction(ListenerKey::Of<&WrapAllReactiveFields<T>>(&self), self.Life(),
                            [&self] { self.OnChanged().Raise(self.Value()); });
        ListenAllReactiveFields(self, reaction, true);
    }
};

}  // namespace bw
