#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/objects/Lifetime.h"
#include "foundation/ListenerKey.h"

namespace bw {

// A function to call on every raise of an event, with the identity that removal matches (`key`) and the
// life of its target (`life`): once that life has ended the listener is dropped and never called again.
// A listener without a function is absent: events ignore it.
template <class... Args>
struct Listener {
    using Function = std::function<void(Args...)>;

    ListenerKey key;
    engine::LifetimeRef life;
    Function call;

    Listener() = default;
    // An anonymous listener without a target: it lives as long as its event, and no removal matches it.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::same_as<std::remove_cvref_t<F>, Listener>)
        Listener(F&& call)
        : call(std::forward<F>(call)) {}
    Listener(ListenerKey key, engine::LifetimeRef life, Function call)
        : key(key), life(std::move(life)), call(std::move(call)) {}

    // `target`'s member function `Method`, removable by target and function; when the target tells its
    // life (`Life()`, as scene objects do), the listener ends with it.
    template <auto Method, class T>
    static Listener Of(T& target) {
        engine::LifetimeRef targetLife;
        if constexpr (requires {
                          { target.Life() } -> std::convertible_to<engine::LifetimeRef>;
                      }) {
            targetLife = target.Life();
        }
        return Listener(ListenerKey::Of<Method>(&target), std::move(targetLife), [&target](Args... args) {
            std::invoke(Method, target, std::forward<Args>(args)...);
        });
    }

    explicit operator bool() const { return static_cast<bool>(call); }
};

}  // namespace bw
