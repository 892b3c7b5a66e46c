#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace bw::engine {

struct SdlRendererOptions {
    // The window's caption; the application names itself.
    std::string title;
    // A phone held upright.
    glm::ivec2 windowSize{450, 800};
    bool resizable = true;
    bool highDpi = true;
    // The software renderer draws the same pixels on every machine (reference images, Xvfb).
    bool software = false;
    bool vsync = true;
};

}  // namespace bw::engine
