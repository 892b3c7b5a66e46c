#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/tween/Tween.h"

namespace bw::engine {

// Shakes a 2D value about where it was when the shake started: `vibrato` full swings over the duration,
// each as far as `strength` on each axis (no randomness), shrinking to nothing towards the end when it fades
// out. It ends where it started. Linear in time unless another ease is set.
class Shaker final : public Tween {
public:
    using Getter = std::function<glm::vec2()>;
    using Setter = std::function<void(const glm::vec2&)>;

    Shaker(Getter getter, Setter setter, glm::vec2 strength, double duration, int vibrato, bool fadeOut);

    double CycleDuration() const override { return duration; }
    // The offset from the start at a share of the shake (0..1).
    glm::vec2 OffsetAt(float progress) const;

protected:
    void Render(double cycleTime, bool backwards) override;
    void Rewind() override;

private:
    Getter getter;
    Setter setter;
    glm::vec2 strength;
    double duration;
    int vibrato;
    bool fadeOut;
    std::optional<glm::vec2> start;
};

}  // namespace bw::engine
