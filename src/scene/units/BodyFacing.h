#pragma once

#include <optional>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/SpriteRenderer.h"

namespace bw {

// A body is a flat picture that faces the camera: it is never turned about the vertical axis (its agent
// does not turn it), and it is mirrored by the way it walks across the view: to the left mirrored, to the
// right as drawn. Standing or walking straight into the view, it keeps the side it last faced.
class BodyFacing final : public engine::Component {
public:
    // Below this sideways distance in a frame, the body keeps its side.
    static constexpr float Threshold = 0.002f;

    // The body's picture, which the facing mirrors.
    engine::Handle<engine::SpriteRenderer> body;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void LateUpdate() override;

private:
    std::optional<float> lastX;
};

}  // namespace bw
