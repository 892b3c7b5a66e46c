#pragma once

#include <functional>
#include <utility>

namespace bw::engine {

// Ends a subscription when it is destroyed (or reset), so that no callback outlives its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe(std::exchange(other.unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe = std::exchange(other.unsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto f = std::exchange(unsubscribe, nullptr)) f();
    }
    // Keeps the callback subscribed for the life of what it subscribed to.
    void Release() { unsubscribe = nullptr; }
    bool IsActive() const { return static_cast<bool>(unsubscribe); }

private:
    std::function<void()> unsubscribe;
};

}  // namespace bw::engine
