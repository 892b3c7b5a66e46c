#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Subscription.h"
#include "engine/log/Log.h"
#include "foundation/Event.h"
#include "foundation/Listener.h"

namespace bw {

// Listeners for a single call. Main thread only.
class EventExtensions {
public:
    // Subscribes `listener` for the next raise of `event` only. An exception of the listener is logged and
    // does not reach the raiser; it counts as the one call. A listener whose target's life has ended by
    // then is dropped without a call.
    template <class... Args>
    requires(sizeof...(Args) <=
             2) static void AddListenerOnce(Event<Args...>& event,
                                            std::type_identity_t<Listener<Args...>> listener) {
        if (!listener) return;
        auto once = std::make_shared<Once<Args...>>(std::move(listener));
        // The wrapper is its own target, so its removal touches no other registration.
        once->subscription = event.Subscribe(
            Listener<Args...>(ListenerKey::Of<&Once<Args...>::Fire>(once.get()), {},
                              [once](Args... args) { once->Fire(std::forward<Args>(args)...); }));
    }

private:
    template <class... Args>
    struct Once {
        explicit Once(Listener<Args...> listener) : listener(std::move(listener)) {}

        void Fire(Args... args) {
            // Ends the subscription after the listener has returned (a raise from inside the listener
            // still reaches it), also when logging its failure fails.
            struct EndAfter {
                Once& once;
                ~EndAfter() { once.subscription.Reset(); }
            } endAfter{*this};
            if (!listener.life.IsAlive()) return;
            try {
                listener.call(std::forward<Args>(args)...);
            } catch (...) {
                engine::Log::Exception(std::current_exception());
            }
        }

        Listener<Args...> listener;
        engine::Subscription subscription;
    };
};

}  // namespace bw
