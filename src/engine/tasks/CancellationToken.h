#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {

namespace detail {
struct CancellationState {
    bool cancelled = false;
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    std::vector<Subscription> links;  // parents and lifetimes this source follows
};
}  // namespace detail

// Asks whether work should stop. A default token never cancels. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state && state->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(state); }
    // Throws OperationCanceled when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Calls `callback` once when cancellation is requested; at once when it already was.
    [[nodiscard]] Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state;
};

// Owns a cancellation. Copies share it. A source may follow parents (a parent token, the life of a
// scene object): it is cancelled when any of them is.
class CancellationSource {
public:
    CancellationSource() : state(std::make_shared<detail::CancellationState>()) {}

    // A source cancelled with any of `parents`.
    static CancellationSource Linked(std::initializer_list<CancellationToken> parents);
    // A source cancelled when `life` ends (the scene object or component is destroyed).
    static CancellationSource LinkedTo(const LifetimeRef& life);

    void LinkTo(const CancellationToken& parent);
    void LinkTo(const LifetimeRef& life);

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const { return state->cancelled; }
    void Cancel();

private:
    explicit CancellationSource(std::shared_ptr<detail::CancellationState> state) : state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state;
};

}  // namespace bw::engine
