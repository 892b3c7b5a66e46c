#pragma once

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

namespace bw::engine {

// A map of the plane: a linear part, then an offset. Turned UI elements are placed and drawn through one.
struct Affine2 {
    glm::mat2 linear{1.0f};
    glm::vec2 offset{0, 0};

    glm::vec2 Apply(glm::vec2 p) const { return linear * p + offset; }
    // This map after `first`: first `first`, then this one.
    Affine2 After(const Affine2& first) const {
        return {linear * first.linear, linear * first.offset + offset};
    }
    // The map back; only for a linear part that can be inverted.
    Affine2 Inverse() const {
        const glm::mat2 back = glm::inverse(linear);
        return {back, -(back * offset)};
    }
    // A turn by `degrees` (counter-clockwise with y up) about `centre`, in a space whose axes are stretched
    // by `stretch` against the one the angle is measured in.
    static Affine2 TurnAbout(glm::vec2 centre, float degrees, glm::vec2 stretch);

    bool operator==(const Affine2&) const = default;
};

}  // namespace bw::engine
