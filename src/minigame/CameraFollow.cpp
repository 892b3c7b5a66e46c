/*
 * Each late update eases the object towards its target and then points the drawn world's camera at
 * it. The shake's offset is part of the eased goal, so it reaches the view damped, not at full
 * size.
 */
#include "minigame/CameraFollow.h"

#include <algorithm>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/world/DrawnWorld.h"
#include "engine/world/WorldProjection.h"

namespace bw::minigame {

void CameraFollow::Fields(engine::FieldVisitor& v) {
    v("target", target);
    v("smoothSpeed", smoothSpeed);
    v("offset", offset);
    v("duration", duration);
    v("rangeX", rangeX);
    v("rangeY", rangeY);
    v("orthographicSize", orthographicSize);
}

void CameraFollow::StartSnake() {
    snakeOffset = glm::vec3(0, 0, 0);
    shake.emplace(duration, rangeX, rangeY);
    shake->Start(GetWorld().Loop().GetTime().Now());
}

// Places the camera before the first late update has moved anything.
void CameraFollow::Start() {
    Show();
}

void CameraFollow::LateUpdate() {
    const engine::Time& time = GetWorld().Loop().GetTime();
    // A finished shake stays stored and gives a zero offset, so no last jolt lingers.
    if (shake) snakeOffset = shake->Offset(time.Now());
    if (engine::SceneObject* followed = target.Get()) {
        engine::Transform& transform = Object().GetTransform();
        const glm::vec3 current = transform.Position();
        // At speed 0.125 a frame of 0.02 s covers 0.0025 of the gap; the upper clamp keeps a long
        // frame from overshooting the target.
        const float share = std::clamp(smoothSpeed * static_cast<float>(time.Delta()), 0.0f, 1.0f);
        transform.SetPosition(current +
                              (followed->GetTransform().Position() + offset + snakeOffset - current) * share);
    }
    Show();
}

void CameraFollow::Show() {
    engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this);
    if (!drawn) return;
    drawn->Camera().SetOrthographicSize(orthographicSize);
    drawn->Camera().SetCenter(engine::WorldProjection::ToPlane(Object().GetTransform().Position()));
}

}  // namespace bw::minigame
