#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/objects/Lifetime.h"
#include "foundation/ListenerKey.h"
#include "foundation/ValueText.h"

namespace bw {

// A function that a messenger calls with each message, with the identity that makes one entry of it
// (the same target and method subscribe once and are forgotten together) and the life of its target: a
// handler whose target has been destroyed is never called again.
template <class TResult, class TMessage>
struct MessageHandler {
    using Function = std::function<TResult(const TMessage&)>;

    ListenerKey key;
    engine::LifetimeRef life;
    Function call;

    MessageHandler() = default;
    // An anonymous handler: each subscription is an entry of its own, and no Forget matches it.
    template <class F>
    requires(std::is_invocable_r_v<TResult, F&, const TMessage&> &&
             !std::same_as<std::remove_cvref_t<F>, MessageHandler>) MessageHandler(F&& call)
        : call(std::forward<F>(call)) {}
    MessageHandler(ListenerKey key, engine::LifetimeRef life, Function call)
        : key(key), life(std::move(life)), call(std::move(call)) {}

    // `target`'s member function `Method`; when the target tells its life (`Life()`), the handler ends
    // with it.
    template <auto Method, class T>
    static MessageHandler Of(T& target) {
        engine::LifetimeRef targetLife;
        if constexpr (requires {
                          { target.Life() } -> std::convertible_to<engine::LifetimeRef>;
                      }) {
            targetLife = target.Life();
        }
        return MessageHandler(
            ListenerKey::Of<Method>(&target), std::move(targetLife),
            [&target](const TMessage& message) { return std::invoke(Method, target, message); });
    }

    // One entry: the same keyed handler, or the very same anonymous registration.
    bool Matches(const MessageHandler& other) const { return !key.IsAnonymous() && key == other.key; }

    explicit operator bool() const { return static_cast<bool>(call); }
};

// Receives a message; nothing to answer.
template <class TMessage>
using MessageReceive = MessageHandler<void, TMessage>;
// Offered a message; true when it took it.
template <class TMessage>
using MessageConsume = MessageHandler<bool, TMessage>;

// The text of a message in log lines: its own ToString(), else its value's or its type's text.
template <class TMessage>
std::string MessageText(const TMessage& message) {
    if constexpr (requires {
                      { message.ToString() } -> std::convertible_to<std::string>;
                  }) {
        return message.ToString();
    } else {
        return ValueText(message);
    }
}

}  // namespace bw
