#include "engine/render/Affine2.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace bw::engine {

Affine2 Affine2::TurnAbout(glm::vec2 centre, float degrees, glm::vec2 stretch) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // glm is column-major: the columns are the images of the axes. The turn is done in the unstretched
    // space: stretch · R · stretch⁻¹.
    glm::mat2 linear;
    linear[0] = {c, s * stretch.y / stretch.x};
    linear[1] = {-s * stretch.x / stretch.y, c};
    return {linear, centre - linear * centre};
}

}  // namespace bw::engine
