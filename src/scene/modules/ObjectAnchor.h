#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"
#include "framework/math/ICurveAnchor.h"

namespace bw {

// A scene object as an anchor of a curve; an object that is gone stands at the origin.
class ObjectAnchor final : public ICurveAnchor {
public:
    explicit ObjectAnchor(engine::Handle<engine::SceneObject> object) : object(std::move(object)) {}

    glm::vec3 Position() const override;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const override;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const override;
    std::string_view Name() const override;

private:
    engine::Handle<engine::SceneObject> object;
};

}  // namespace bw
