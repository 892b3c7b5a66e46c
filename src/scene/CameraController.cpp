/*
 * Keeps a scene object's transform and an orthographic camera in step, and moves both by
 * coroutines that take one step per frame. SetTarget saves the present state if no target is set,
 * wraps the nodes in TargetInfo records and starts a focus; SetFree pops a saved state and starts
 * a restore where asked. Both loops get their token from NewMove, which cancels the move before
 * it, so that two moves do not steer the camera together. The focus reads the target's box anew in
 * each pass and so tracks a moving target.
 */
#include "scene/CameraController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/tasks/Await.h"
#include "engine/world/DrawnWorld.h"
#include "engine/world/Renderer.h"
#include "engine/world/WorldProjection.h"
#include "scene/IBounded.h"

namespace bw {

namespace {

// Turns a local box into a world box with sides along the world axes by growing it around the
// eight transformed corners. The bits of `corner` pick the side on each axis: 5 is binary 101 and
// takes max.x, min.y and max.z. Transforming just min and max would give too small a box under a
// rotation.
engine::Bounds ToWorld(const glm::mat4& toWorld, const engine::Bounds& local) {
    const glm::vec3 min = local.Min();
    const glm::vec3 max = local.Max();
    // Corner 0 starts the box with no extent; starting from a default box could draw in a point
    // that is not the target's.
    engine::Bounds world{glm::vec3(toWorld * glm::vec4(min, 1.0f)), glm::vec3(0.0f)};
    for (int corner = 1; corner < 8; ++corner) {
        const glm::vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                              corner & 4 ? max.z : min.z};
        world.Encapsulate(glm::vec3(toWorld * glm::vec4(point, 1.0f)));
    }
    return world;
}

}  // namespace

CameraController::TargetInfo::TargetInfo(engine::SceneObject& target) : node(target) {
    for (engine::Component* component : target.GetComponentsInChildren<engine::Component>()) {
        if (const auto* box = dynamic_cast<const IBounded*>(component)) {
            // `bounded` points into the component that the handle watches, so it may be read only
            // after the handle has resolved.
            boundedComponent = engine::Handle<engine::Component>(component);
            bounded = box;
            break;
        }
    }
    FindRenderers();
}

void CameraController::TargetInfo::FindRenderers() {
    renderers.clear();
    if (engine::SceneObject* target = node.Get()) {
        for (engine::Renderer* renderer : target->GetComponentsInChildren<engine::Renderer>())
            renderers.emplace_back(renderer);
    }
}

// A declared box wins over the renderers. If its component has gone, the renderers found earlier
// take over, and `bounds` is left unwritten when those give nothing either.
bool CameraController::TargetInfo::TryGetBounds(engine::Bounds& bounds) {
    if (engine::Component* component = boundedComponent.Get()) {
        // The box is in the coordinates of the object that declares it.
        bounds = ToWorld(component->Object().GetTransform().LocalToWorld(), bounded->LocalBounds());
        return true;
    }
    bool found = false;
    for (const auto& handle : renderers) {
        const engine::Renderer* renderer = handle.Get();
        // Particles are left out, so a spreading effect does not swell the box and push the zoom
        // out.
        if (renderer == nullptr || dynamic_cast<const engine::ParticleRenderer*>(renderer)) continue;
        const engine::Bounds box = renderer->WorldBounds();
        if (!found) {
            bounds = box;
            found = true;
        } else {
            bounds.Encapsulate(box.Min());
            bounds.Encapsulate(box.Max());
        }
    }
    // The renderers may come later (a body made after the target was set): look again for the next try.
    if (!found) FindRenderers();
    return found;
}

void CameraController::Awake() {
    // With no drawn world `camera` keeps pointing at `ownCamera`, so the other methods can use it
    // without a null check.
    if (engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this)) camera = &drawn->Camera();
    if (orthographicSize > 0) camera->SetOrthographicSize(orthographicSize);
    camera->SetCenter(engine::WorldProjection::ToPlane(Position()));
    // Read after the scene's own size is applied, so the default is that size when one is set.
    sizeDefault = Size();
}

void CameraController::Fields(engine::FieldVisitor& v) {
    v("sizeRange", sizeRange);
    v("restoreFreeSpeed", restoreFreeSpeed);
    v("followTargetSpeed", followTargetSpeed);
    v("orthographicSize", orthographicSize);
}

glm::vec3 CameraController::Position() const {
    return Object().GetTransform().Position();
}

// The transform and the camera's centre must change together: Position() reads the first, while
// GroundAt and the picture depend on the second.
void CameraController::SetPosition(glm::vec3 position) {
    Object().GetTransform().SetPosition(position);
    camera->SetCenter(engine::WorldProjection::ToPlane(position));
}

void CameraController::SetSize(float size) {
    previousStates.clear();
    camera->SetOrthographicSize(sizeRange.Clamp(size));
}

// Replaces the whole stack with one state and does not move the camera; the next SetFree takes
// this state.
void CameraController::SetState(glm::vec3 position, float size) {
    previousStates.clear();
    previousStates.push_back({position, size});
}

glm::vec3 CameraController::GroundAt(glm::vec2 viewportPoint) const {
    // The camera looks along Forward: the ray through a point of its plane meets the ground where the
    // plane's point has no height.
    const engine::RectF visible = camera->VisibleWorld();
    // Maps 0 to 1 across the visible rectangle: with x = -8 and w = 16, a viewport x of 0.75 gives
    // -8 + 12 = 4.
    const glm::vec2 plane{visible.x + viewportPoint.x * visible.w, visible.y + viewportPoint.y * visible.h};
    return {plane.x, 0.0f, plane.y};
}

bool CameraController::HasTarget(const engine::SceneObject& node) const {
    return (scaleTarget && scaleTarget->Node() == &node) ||
           (positionTarget && positionTarget->Node() == &node);
}

// The old source is cancelled before it is replaced, so the running loop sees its own token
// cancelled and leaves. Linking the new one to Life() ends the move with the object.
engine::CancellationToken CameraController::NewMove() {
    stateCancellation.Cancel();
    stateCancellation = engine::CancellationSource::LinkedTo(Life());
    return stateCancellation.Token();
}

float CameraController::Smoothing(float speed) const {
    const double delta = GetWorld().Loop().GetTime().UnscaledDelta();
    // Scaled to 60 frames a second: a speed of 0.25 covers 0.25 of the way in a 1/60 s frame and
    // 0.5 in a 1/30 s frame. The upper limit keeps a long frame from overshooting the goal.
    return std::clamp(static_cast<float>(speed * delta * 60.0), 0.0f, 1.0f);
}

void CameraController::SetTarget(engine::SceneObject& target, std::optional<glm::vec2> screenCenter,
                                 float scaleRatio, std::function<void()> onMoveEnd) {
    SetTarget(target, target, screenCenter, scaleRatio, std::move(onMoveEnd));
}

void CameraController::SetTarget(engine::SceneObject& positionNode, engine::SceneObject& scaleNode,
                                 std::optional<glm::vec2> screenCenter, float scaleRatio,
                                 std::function<void()> onMoveEnd) {
    // Going from one target straight to another saves nothing, so freeing the camera leads back to
    // where it was before the first.
    if (!positionTarget && !scaleTarget) previousStates.push_back({Position(), Size()});
    positionTarget = std::make_shared<TargetInfo>(positionNode);
    scaleTarget = std::make_shared<TargetInfo>(scaleNode);
    const float ratio = std::clamp(2.0f * scaleRatio, MinScaleRatio, MaxScaleRatio);
    FocusAsync(screenCenter.value_or(glm::vec2(0.5f)), ratio, std::move(onMoveEnd), NewMove()).Forget();
}

engine::Task<> CameraController::FocusAsync(glm::vec2 screenCenter, float ratio,
                                            std::function<void()> onMoveEnd,
                                            engine::CancellationToken token) {
    while (!token.IsCancellationRequested() && positionTarget && scaleTarget) {
        // Both records are held for the frame: a callback below may replace them.
        const std::shared_ptr<TargetInfo> positionInfo = positionTarget;
        const std::shared_ptr<TargetInfo> scaleInfo = scaleTarget;
        engine::Bounds bounds;
        if (positionInfo->TryGetBounds(bounds)) {
            engine::Bounds scaleBounds = bounds;
            // A scale target without a box borrows the position target's, so the focus can go on.
            if (!scaleInfo->TryGetBounds(scaleBounds)) scaleBounds = bounds;
            const float t = Smoothing(followTargetSpeed);
            const float size = Size();
            // Set on the camera directly because SetSize would empty the saved states that SetFree
            // needs. It comes before the GroundAt calls below, so the screen offset fits this
            // frame's zoom. With a ratio of 1 and extents of length 5 the goal size is 5, if the
            // range allows it.
            camera->SetOrthographicSize(
                size + t * (sizeRange.Clamp(glm::length(scaleBounds.extents) * ratio) - size));
            // The target is to appear at the screen point, not in the middle.
            bounds.center += GroundAt({0.5f, 0.5f}) - GroundAt(screenCenter);
            // In a view 20 wide with screenCenter.x at 0.75, the shift above is -5 in x: the
            // camera settles left of the target, which then appears right of the middle.
            const glm::vec3 goal = bounds.center + Forward;
            const glm::vec3 position = Position();
            const glm::vec3 moved = position + t * (goal - position);
            SetPosition(moved);
            const glm::vec3 left = goal - moved;
            // The limit is squared, so 0.1 means about 0.32 units. The position alone decides the
            // end.
            if (!isFollow && glm::dot(left, left) <= FocusEndDistance) {
                // Cancelled before the callback, since the callback may start a new move whose
                // source would otherwise be the one cancelled here.
                stateCancellation.Cancel();
                if (onMoveEnd) onMoveEnd();
                co_return;
            }
        }
        // Reached also when the target had no box this frame, so the loop keeps waiting for one to
        // appear.
        const bool waited = co_await engine::AfterLateUpdate(token).NoThrow();
        // Cancelled: a newer move runs, or the camera is gone.
        if (!waited) co_return;
    }
}

void CameraController::SetFree(bool restorePosition, bool restoreSize) {
    if (!previousStates.empty()) {
        // Copied out first, because pop_back destroys the element.
        const State state = previousStates.back();
        previousStates.pop_back();
        if (restorePosition || restoreSize)
            RestoreAsync(state, restorePosition, restoreSize, NewMove()).Forget();
    }
    if (previousStates.empty()) {
        // Clearing the targets also stops a running focus, whose loop needs both. This matters
        // when nothing is restored, as NewMove is then not called.
        positionTarget.reset();
        scaleTarget.reset();
        isFollow = false;
    }
}

engine::Task<> CameraController::RestoreAsync(State state, bool restorePosition, bool restoreSize,
                                              engine::CancellationToken token) {
    // The size goes toward what the range allows; a saved size outside it is set exactly at the end.
    const float reachable = sizeRange.Clamp(state.size);
    while (!token.IsCancellationRequested()) {
        const glm::vec3 away = state.position - Position();
        const bool placed = !restorePosition || glm::dot(away, away) <= RestoreEndDistance;
        // The position test above compares a squared distance, about 0.35 units, while this one
        // compares the plain difference in size.
        const bool sized = !restoreSize || std::abs(Size() - reachable) <= RestoreEndDistance;
        if (placed && sized) break;
        const float t = Smoothing(restoreFreeSpeed);
        if (restorePosition) SetPosition(Position() + t * away);
        if (restoreSize) SetSize(Size() + t * (reachable - Size()));
        const bool waited = co_await engine::AfterLateUpdate(token).NoThrow();
        if (!waited) co_return;
    }
    // The loop can also end by cancellation, and a cancelled restore must not jump to its goal.
    if (token.IsCancellationRequested()) co_return;
    if (restorePosition) SetPosition(state.position);
    // SetSize would clamp here: with a range of 1 to 20, a saved size of 25 would come back as 20.
    if (restoreSize) camera->SetOrthographicSize(state.size);
}

}  // namespace bw
