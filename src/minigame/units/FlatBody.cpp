/*
 * Undoes the body's turn on its picture in LateUpdate and mirrors the picture by the sign of the
 * body's forward x.
 */
#include "minigame/units/FlatBody.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/HandleField.h"
#include "engine/world/SpriteRenderer.h"

namespace bw::minigame {

void FlatBody::Fields(engine::FieldVisitor& v) {
    v("picture", picture);
}

void FlatBody::LateUpdate() {
    engine::SpriteRenderer* shown = picture.Get();
    if (!shown) return;
    const glm::vec3 forward = Object().GetTransform().Rotation() * glm::vec3(0, 0, 1);
    shown->Object().GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    // Between -0.01 and 0.01 the last mirroring stays, so a body facing straight along z does not
    // flicker.
    if (forward.x < -0.01f) shown->flipX = true;
    if (forward.x > 0.01f) shown->flipX = false;
}

}  // namespace bw::minigame
