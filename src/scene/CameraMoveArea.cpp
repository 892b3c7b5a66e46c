/*
 * Turns pointer input into camera movement in two stages. The pointer handlers only record, for
 * each finger, the floor point under it and its last movement; LateUpdate averages these once per
 * frame, moves and zooms the camera, and clears the movements. With no finger down it spends the
 * velocity left by the last drag. Scroll acts at once, outside that cycle. Zooming compares the
 * floor point under a screen position before and after the size change and moves the camera by the
 * difference.
 */
#include "scene/CameraMoveArea.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "engine/world/WorldProjection.h"
#include "engine/world/WorldTaps.h"

namespace bw {

namespace {

// Sets NaN and infinite parts to 0. Dividing by a frame time of 0 would otherwise leave a velocity
// that spoils the camera's position for good.
glm::vec3 Finite(glm::vec3 value) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(value[i])) value[i] = 0;
    }
    return value;
}

}  // namespace

void CameraMoveArea::Rectangle::Fields(engine::FieldVisitor& v) {
    v("position", position);
    v("size", size);
    // Runs after the size is visited, so a loaded size below 1 is raised. A negative one would
    // turn the limits in ClampCamera around, which std::clamp does not allow.
    size = glm::max(size, glm::vec2(1.0f));
}

void CameraMoveArea::Fields(engine::FieldVisitor& v) {
    v("bounds", bounds);
    v("camera", camera);
}

void CameraMoveArea::Start() {
    auto& services = GetWorld().Services();
    engine::Input* input = services.Find<engine::Input>();
    if (input == nullptr) return;
    engine::WorldTaps* taps = services.Find<engine::WorldTaps>();
    // Asked for presses and zooms, not for moves: a drag begun on the floor goes on over the UI,
    // and one begun on the UI has no finger to move.
    const auto onUi = [taps](glm::vec2 screen) { return taps && taps->IsOverUi(screen); };
    subscriptions.push_back(input->OnPointerDown.Connect([this, onUi](const engine::PointerEvent& e) {
        if (!onUi(e.position)) PointerDown(0, e.position);
    }));
    subscriptions.push_back(input->OnPointerMove.Connect(
        [this](const engine::PointerEvent& e) { PointerMove(0, e.position, e.delta); }));
    subscriptions.push_back(
        input->OnPointerUp.Connect([this](const engine::PointerEvent&) { PointerUp(0); }));
    // A factor of one step squared counts as 2 notches, and the inverse of one step as -1. Factors
    // of 0 or less have no logarithm and are dropped.
    subscriptions.push_back(input->OnPinchZoom.Connect([this, onUi](float factor, glm::vec2 at) {
        // The engine's wheel zooms by a factor per notch; the area counts the notches.
        if (!onUi(at) && factor > 0) Scroll(at, std::log(factor) / std::log(engine::Input::WheelZoomStep));
    }));
}

void CameraMoveArea::OnDestroy() {
    subscriptions.clear();
}

bool CameraMoveArea::ScreenToWorld(glm::vec2 screen, glm::vec3& world) const {
    world = glm::vec3(0.0f);
    const CameraController* controller = camera.Get();
    if (controller == nullptr) return false;
    // The camera looks along its forward axis, along which a point of its plane keeps x and z + y.
    const glm::vec2 plane = controller->Camera().ScreenToWorld(screen);
    const float height = Object().GetTransform().Position().y;
    // Undoes the projection for a known height: with the area at height 2 and plane.y at 7, z is
    // 5.
    world = {plane.x, height, plane.y - height};
    return true;
}

// Uses the handle unchecked, as IsOnArea does, so callers must have resolved the camera first.
glm::vec2 CameraMoveArea::WorldToScreen(glm::vec3 world) const {
    return camera->Camera().WorldToScreen(engine::WorldProjection::ToPlane(world));
}

bool CameraMoveArea::IsOnArea(glm::vec3 world) const {
    // The area takes the pointer over its rectangle and twice the camera's largest size around it.
    const float margin = 2.0f * camera->SizeRange().Max();
    const glm::vec3 local = glm::vec3(Object().GetTransform().WorldToLocal() * glm::vec4(world, 1.0f));
    const glm::vec2 half = bounds.size * 0.5f + margin;
    return std::abs(local.x - bounds.position.x) <= half.x && std::abs(local.z - bounds.position.y) <= half.y;
}

void CameraMoveArea::PointerDown(int id, glm::vec2 screen) {
    glm::vec3 world;
    if (!ScreenToWorld(screen, world) || !IsOnArea(world)) return;
    // The zero movement makes the next LateUpdate compute a velocity of 0, so a touch stops the
    // coasting.
    fingers[id] = {world, glm::vec3(0.0f)};
}

void CameraMoveArea::PointerMove(int id, glm::vec2 screen, glm::vec2 screenDelta) {
    const auto found = fingers.find(id);
    if (found == fingers.end()) return;
    glm::vec3 now;
    glm::vec3 before;
    if (!ScreenToWorld(screen, now) || !ScreenToWorld(screen - screenDelta, before)) return;
    found->second.current = now;
    // Both points are taken through the camera as it stands now, so the camera's own movement
    // since the last event does not count as the finger's.
    found->second.delta = now - before;
}

void CameraMoveArea::PointerUp(int id) {
    // A release of an unknown id drops all fingers, so none stays held after a mismatch.
    if (fingers.erase(id) == 0) fingers.clear();
}

void CameraMoveArea::Scroll(glm::vec2 screen, float scroll) {
    CameraController* controller = camera.Get();
    glm::vec3 under;
    if (controller == nullptr || !ScreenToWorld(screen, under)) return;
    // One notch up gives 0.875 of the size. Four would give 0.5, which the lower limit raises to
    // about 0.618.
    controller->SetSize(controller->Size() *
                        std::clamp(1.0f - ScrollStep * scroll, MinScrollFactor, MaxScrollFactor));
    // The point under the pointer stays under it.
    glm::vec3 after;
    if (ScreenToWorld(screen, after)) MoveCamera(under - after);
    ClampCamera();
}

void CameraMoveArea::LateUpdate() {
    CameraController* controller = camera.Get();
    if (controller == nullptr) return;
    const engine::Time& time = GetWorld().Loop().GetTime();
    if (fingers.empty()) {
        // Compares the squared speed: the limit stands for about 0.0156 units per second.
        if (glm::dot(velocity, velocity) <= StillSpeed) return;
        const auto delta = static_cast<float>(time.Delta());
        MoveCamera(velocity * delta);
        // A frame of 0.02 s keeps 1 - 10 * 0.02 = 0.8 of the velocity.
        velocity = Finite(velocity * (1.0f - Damping * delta));
        ClampCamera();
        return;
    }
    const auto count = static_cast<float>(fingers.size());
    glm::vec3 moved(0.0f);
    for (const auto& [id, finger] : fingers) moved += finger.delta;
    // The camera goes against the fingers so that the floor seems to follow them. The mean keeps
    // two fingers moving together from panning twice as far.
    glm::vec3 move = -moved / count;
    // Set anew each frame while a finger is down, so a drag that pauses before the release does
    // not coast.
    velocity = Finite(move / static_cast<float>(std::min(time.SmoothDelta(), LongestFrame)));
    if (fingers.size() > 1) {
        glm::vec3 centre(0.0f);
        for (const auto& [id, finger] : fingers) centre += finger.current;
        centre /= count;
        float spread = 0;
        for (auto& [id, finger] : fingers) {
            // Each finger gives its movement toward the centre as a share of its distance. Fingers
            // at x = -2 and 2 that each move 0.2 outward give -0.1 apiece; the mean is -0.1 and
            // the size becomes 0.9 of what it was, which zooms in.
            const glm::vec3 in = centre - finger.current;
            // A finger at the centre tells nothing of the pinch.
            if (glm::dot(in, in) > StillSpeed) spread += glm::dot(in, finger.delta) / glm::dot(in, in);
            finger.delta = glm::vec3(0.0f);
        }
        // Taken before SetSize, since the zoom changes which screen point shows the centre.
        const glm::vec2 screen = WorldToScreen(centre);
        controller->SetSize((1.0f + spread / count) * controller->Size());
        glm::vec3 after;
        if (ScreenToWorld(screen, after)) move += centre - after;
    } else {
        // The movement is used up; without this a finger at rest would go on panning.
        fingers.begin()->second.delta = glm::vec3(0.0f);
    }
    MoveCamera(move);
    ClampCamera();
}

void CameraMoveArea::MoveCamera(glm::vec3 move) {
    if (CameraController* controller = camera.Get()) controller->SetPosition(controller->Position() + move);
}

void CameraMoveArea::ClampCamera() {
    CameraController* controller = camera.Get();
    if (controller == nullptr) return;
    const engine::Transform& transform = Object().GetTransform();
    // Clamped in the area's own coordinates, so a turned area limits the camera along its own
    // sides. The local height is left as it is.
    glm::vec3 local = glm::vec3(transform.WorldToLocal() * glm::vec4(controller->Position(), 1.0f));
    const glm::vec2 half = bounds.size * 0.5f;
    local.x = std::clamp(local.x, bounds.position.x - half.x, bounds.position.x + half.x);
    local.z = std::clamp(local.z, bounds.position.y - half.y, bounds.position.y + half.y);
    controller->SetPosition(glm::vec3(transform.LocalToWorld() * glm::vec4(local, 1.0f)));
}

}  // namespace bw
