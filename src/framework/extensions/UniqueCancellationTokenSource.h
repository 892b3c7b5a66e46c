#pragma once

#include <optional>

#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/tasks/CancellationToken.h"

namespace bw {

// One cancellation at a time for an owner: each new token cancels the one before, so a new behaviour
// always ends the running one, and every token also ends when the owner's scene object is destroyed.
class UniqueCancellationTokenSource {
public:
    // Tokens end with the scene object of `component` (which may be a member of it, made before the
    // component is on its object).
    explicit UniqueCancellationTokenSource(const engine::Component& component) : component(&component) {}
    // `owner` is the life of the owning component's scene object.
    explicit UniqueCancellationTokenSource(engine::LifetimeRef owner) : owner(std::move(owner)) {}
    UniqueCancellationTokenSource(const UniqueCancellationTokenSource&) = delete;
    UniqueCancellationTokenSource& operator=(const UniqueCancellationTokenSource&) = delete;
    // The owner is going away: so is whatever runs under its current token.
    ~UniqueCancellationTokenSource() { Cancel(); }

    engine::CancellationToken GetTokenAndCancelPrevious();
    void Cancel();

private:
    engine::LifetimeRef OwnerLife() const;

    const engine::Component* component = nullptr;
    engine::LifetimeRef owner;
    std::optional<engine::CancellationSource> source;
};

}  // namespace bw
