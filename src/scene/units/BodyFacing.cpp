/*
 * Mirrors the body's picture by the change of its x since the previous frame, taking the first
 * frame as no movement.
 */
#include "scene/units/BodyFacing.h"

#include "engine/objects/SceneObject.h"

namespace bw {

void BodyFacing::Fields(engine::FieldVisitor& v) {
    v("body", body);
}

void BodyFacing::LateUpdate() {
    const float x = Object().GetTransform().Position().x;
    const float moved = lastX ? x - *lastX : 0.0f;
    // Stored before the picture is checked, so a picture that comes later is not judged by an old
    // position.
    lastX = x;
    engine::SpriteRenderer* picture = body.Get();
    if (!picture) return;
    if (moved < -Threshold) picture->flipX = true;
    if (moved > Threshold) picture->flipX = false;
}

}  // namespace bw
