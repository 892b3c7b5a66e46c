#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace bw::engine {

// The engine's own notification: callbacks in order of connection. A raise works on a snapshot, so a
// callback may connect or disconnect others (or itself) while it runs; one disconnected during the raise is
// not called afterwards. The game's event type lives in foundation/; this one serves the engine layer.
template <class... Args>
class Signal {
public:
    Signal() : state(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Connect(std::function<void(Args...)> callback) {
        auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
        state->slots.push_back(slot);
        std::weak_ptr<State> weakState = state;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto s = weakState.lock();
            auto target = weakSlot.lock();
            if (!s || !target) return;
            target->connected = false;
            std::erase(s->slots, target);
        });
    }

    void Raise(Args... args) {
        auto snapshot = state->slots;
        for (const auto& slot : snapshot) {
            if (slot->connected) slot->callback(args...);
        }
    }

    size_t Count() const { return state->slots.size(); }

private:
    struct Slot {
        std::function<void(Args...)> callback;
        bool connected;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    std::shared_ptr<State> state;
};

}  // namespace bw::engine
