#pragma once

#include <memory>

namespace bw::engine {
class Component;
class Tween;
}  // namespace bw::engine

namespace bw::minigame {

// A bar's pop: it grows from nothing to its full size as it appears, easing out past it and back. Its
// factor multiplies the bar's size over the camera; the tween ends with the bar's life.
class BarPop {
public:
    static constexpr double Duration = 0.381966;

    BarPop();
    ~BarPop();
    BarPop(const BarPop&) = delete;
    BarPop& operator=(const BarPop&) = delete;

    // Starts the growth on the world's tween player; without one the bar is at its full size at once.
    void Grow(const engine::Component& bar);
    void Stop();
    float Factor() const { return factor; }

private:
    float factor = 0;
    std::shared_ptr<engine::Tween> tween;
};

}  // namespace bw::minigame
