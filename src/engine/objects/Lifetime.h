#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace bw::engine {

namespace detail {
struct LifeState {
    bool alive = true;
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> onEnd;
};
}  // namespace detail

// The life of one owner (a scene object, a component, a scope). The owner keeps a Lifetime and ends it
// when it is destroyed; anyone may keep a LifetimeRef and ask whether the owner is still there, long after
// the owner itself is gone, or be told when it ends. Main thread only.
class LifetimeRef {
public:
    LifetimeRef() = default;
    // A reference that was never bound to an owner counts as alive: listeners without a target never end.
    bool IsAlive() const { return !state || state->alive; }
    bool IsBound() const { return static_cast<bool>(state); }

    // Calls `callback` once when the owner's life ends; at once when it has already ended. Never for an
    // unbound reference.
    [[nodiscard]] Subscription OnEnd(std::function<void()> callback) const {
        if (!state) return {};
        if (!state->alive) {
            callback();
            return {};
        }
        const uint64_t id = state->nextId++;
        state->onEnd.emplace_back(id, std::move(callback));
        std::weak_ptr<detail::LifeState> weak = state;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) std::erase_if(s->onEnd, [id](const auto& e) { return e.first == id; });
        });
    }

private:
    friend class Lifetime;
    explicit LifetimeRef(std::shared_ptr<detail::LifeState> state) : state(std::move(state)) {}
    std::shared_ptr<detail::LifeState> state;
};

class Lifetime {
public:
    Lifetime() : state(std::make_shared<detail::LifeState>()) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void End() {
        if (!state->alive) return;
        state->alive = false;
        auto callbacks = std::move(state->onEnd);
        state->onEnd.clear();
        for (auto& [id, callback] : callbacks) callback();
    }
    bool IsAlive() const { return state->alive; }
    LifetimeRef Ref() const { return LifetimeRef(state); }

private:
    std::shared_ptr<detail::LifeState> state;
};

}  // namespace bw::engine
