#pragma once

#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/Event.h"
#include "foundation/EventBase.h"
#include "foundation/Listener.h"

namespace bw {

namespace detail {
// Whether a one-argument event takes the whole range as its value, rather than its elements.
template <class Range, class... Args>
inline constexpr bool takesWholeRange = false;
template <class Range, class Arg>
inline constexpr bool takesWholeRange<Range, Arg> = std::is_convertible_v<const Range&, Arg>;
}  // namespace detail

// Binding listeners to state: subscribe, and at once call the listener with the current value (or once per
// element of a current collection), so that a view is right the moment it binds and stays right after.
// Main thread only.
class ExtensionsEvent {
public:
    // Subscribes `listener` to `event` (when there is one) and calls it once with the initial values.
    template <class... Args>
    requires(sizeof...(Args) >= 1 &&
             sizeof...(Args) <= 3) static void AddListener(Event<Args...>* event,
                                                           std::type_identity_t<Listener<Args...>> listener,
                                                           std::type_identity_t<Args>... initialValues) {
        if (event != nullptr) event->AddListener(listener);
        if (listener) listener.call(initialValues...);
    }

    // Subscribes `listener` to `event` (when there is one) and calls it once per element of
    // `initialValues`, in order. With several arguments an element is a pair, a map entry or a tuple,
    // spread over the arguments.
    template <class... Args, std::ranges::input_range Range>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3 &&
             !detail::takesWholeRange<
                 Range, Args...>) static void AddListener(Event<Args...>* event,
                                                          std::type_identity_t<Listener<Args...>> listener,
                                                          const Range& initialValues) {
        if (event != nullptr) event->AddListener(listener);
        if (!listener) return;
        for (const auto& element : initialValues) {
            if constexpr (sizeof...(Args) == 1) {
                listener.call(element);
            } else {
                std::apply([&listener](const auto&... items) { listener.call(items...); }, element);
            }
        }
    }

    // Adds `action` as a run-time listener called without arguments on every raise of `event`.
    static void AddBaseListener(EventBase& event, Listener<> action) {
        event.AddBaseListener(std::move(action));
    }

    // Removes every run-time registration of `event` with `action`'s target and function.
    static void RemoveBaseListener(EventBase& event, const Listener<>& action) {
        event.RemoveListener(action.key);
    }
};

}  // namespace bw
