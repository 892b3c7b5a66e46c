#pragma once

#include <glm/vec3.hpp>
#include <string_view>

namespace bw {

// What a curve needs of a scene transform: its world position, its local-to-world mapping (rotation,
// scale and translation) and back, and its object's name.
class ICurveAnchor {
public:
    virtual ~ICurveAnchor() = default;
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec3 TransformPoint(const glm::vec3& localPoint) const = 0;
    virtual glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const = 0;
    virtual std::string_view Name() const = 0;
};

}  // namespace bw
