/*
 * Flies a shot in a straight line fixed once in Start, with FixedUpdate moving it and Update
 * counting down its life in unscaled time. A trigger contact goes through End, which stops the
 * flight and replaces the time left, so the same countdown removes the shot in either case.
 */
#include "minigame/units/ProjectileView.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/VectorField.h"
#include "minigame/units/PlayerView.h"

namespace bw::minigame {

void ProjectileView::Fields(engine::FieldVisitor& v) {
    v("lifeTimeSecond", lifeTimeSecond);
    v("power", power);
    v("afterHitLifeSecond", afterHitLifeSecond);
    v("afterDestroyLifeSecond", afterDestroyLifeSecond);
    v("targetOffset", targetOffset);
}

void ProjectileView::Inject(engine::Container& container) {
    if (const auto* given = container.TryResolve<ProjectileData>()) data = *given;
}

void ProjectileView::Start() {
    left = lifeTimeSecond;
    const engine::SceneObject* target = data.Target();
    if (!target) return;
    const glm::vec3 from = Object().GetTransform().Position();
    const glm::vec3 to = target->GetTransform().Position() + targetOffset - from;
    // Normalizing a zero vector would give no usable direction. A shot this close to its aim
    // point, or without a target, keeps zero velocity and stands until its lifetime runs out.
    if (glm::dot(to, to) <= 1e-10f) return;
    const glm::vec3 forward = glm::normalize(to);
    Object().GetTransform().SetRotation(glm::quatLookAtLH(forward, glm::vec3(0, 1, 0)));
    velocity = forward * power;
}

void ProjectileView::FixedUpdate() {
    if (isDestroying) return;
    const double step = GetWorld().Loop().GetTime().FixedDelta();
    Object().GetTransform().SetPosition(Object().GetTransform().Position() +
                                        velocity * static_cast<float>(step));
}

void ProjectileView::Update() {
    left -= GetWorld().Loop().GetTime().UnscaledDelta();
    if (left <= 0) GetWorld().Destroy(Object());
}

void ProjectileView::OnTriggerEnter(engine::Collider& other) {
    if (isDestroying) return;
    const std::string& tag = other.Object().Tag();
    if (tag == data.Tag()) {
        PlayerView* player = other.Object().GetComponentInParent<PlayerView>();
        // Something with the right tag but no player above it does not end the shot.
        if (!player) return;
        player->Damage(data.Damage());
        End(OnHitEvent, afterHitLifeSecond);
    } else if (tag != EnemyTag) {
        End(OnDestroyEvent, afterDestroyLifeSecond);
    }
}

// isDestroying is set before the event, so listeners find the shot already ending and later
// contacts are ignored. Seconds of 1.9 leave 1, while 0.9 leaves 0 and destroys the shot at once.
void ProjectileView::End(Event<>& event, float seconds) {
    isDestroying = true;
    velocity = glm::vec3(0, 0, 0);
    event.Raise();
    left = std::floor(seconds);
    if (left <= 0) GetWorld().Destroy(Object());
}

}  // namespace bw::minigame
