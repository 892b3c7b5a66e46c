#pragma once

#include <glm/vec2.hpp>

#include "engine/input/IInputSource.h"

namespace bw::engine {

// Reads SDL's event queue. Mouse positions come in window points and are scaled to output pixels.
class SdlInputSource final : public IInputSource {
public:
    void SetPixelsPerPoint(glm::vec2 scale) { pixelsPerPoint = scale; }
    void Poll(std::vector<InputEvent>& events) override;

private:
    glm::vec2 pixelsPerPoint{1, 1};
    glm::vec2 lastMouse{0, 0};
};

}  // namespace bw::engine
