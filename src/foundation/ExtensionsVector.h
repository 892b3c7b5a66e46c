#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace bw {

// Arithmetic on 2D and 3D float vectors and RGBA colours (glm::vec4, alpha in w), all by value.
class ExtensionsVector {
public:
    // Turns `self` towards `target` by at most `maxRadiansDelta` and changes its length by at most
    // `maxMagnitudeDelta`.
    static glm::vec2 RotateTowards(glm::vec2 self, glm::vec2 target, float maxRadiansDelta,
                                   float maxMagnitudeDelta);

    static glm::vec3 Div(glm::vec3 self, glm::vec3 other) { return self / other; }
    static glm::vec3 Div(glm::vec3 self, glm::ivec3 other) { return self / glm::vec3(other); }

    static glm::vec2 SubX(glm::vec2 self, float x) { return {x, self.y}; }
    static glm::vec2 SubY(glm::vec2 self, float y) { return {self.x, y}; }
    static glm::vec3 SubZ(glm::vec2 self, float z) { return {self.x, self.y, z}; }
    static glm::vec3 SubX(glm::vec3 self, float x) { return {x, self.y, self.z}; }
    static glm::vec3 SubY(glm::vec3 self, float y) { return {self.x, y, self.z}; }
    static glm::vec3 SubZ(glm::vec3 self, float z) { return {self.x, self.y, z}; }
    static glm::vec4 SubA(glm::vec4 colour, float a) { return {colour.r, colour.g, colour.b, a}; }

    static float GetManhattanDistance(glm::vec2 self, glm::vec2 other);
    static float GetManhattanDistance(glm::vec3 self, glm::vec3 other);
    static float GetManhattanDistance(glm::vec4 self, glm::vec4 other);
};

}  // namespace bw
