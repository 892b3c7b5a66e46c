#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "scene/CameraController.h"

namespace bw {

// The player's side of the location's camera, spanning the clinic's floor: a drag pans the camera and
// leaves it coasting when released, two fingers pinch to zoom about their middle, the wheel zooms about
// the pointer, and the camera's view centre is kept inside a rectangle of the area's floor. It takes the
// pointer where the UI does not. Coasting runs on the game's frame time.
class CameraMoveArea final : public engine::Component {
public:
    // The rectangle of the area's floor (local x and z) the view centre stays in: its centre and its full
    // width and depth, at least 1 x 1.
    struct Rectangle {
        glm::vec2 position{0.0f, 0.0f};
        glm::vec2 size{10.0f, 10.0f};
        void Fields(engine::FieldVisitor& v);
    };
    struct Finger {
        // The point of the area's plane under the pointer now, and its movement since the last frame.
        glm::vec3 current{0.0f};
        glm::vec3 delta{0.0f};
    };

    static constexpr float ScrollStep = 0.125f;
    static constexpr float MinScrollFactor = 0.618034f;
    static constexpr float MaxScrollFactor = 1.618034f;
    static constexpr float Damping = 10.0f;
    static constexpr double LongestFrame = 0.0625;
    static constexpr float StillSpeed = 0.000244140625f;

    // The pointer's events, in screen pixels; the engine's one pointer is id 0.
    void PointerDown(int id, glm::vec2 screen);
    void PointerMove(int id, glm::vec2 screen, glm::vec2 screenDelta);
    void PointerUp(int id);
    // Notches of the wheel, up (zoom in) positive.
    void Scroll(glm::vec2 screen, float scroll);

    const std::map<int, Finger>& Fingers() const { return fingers; }
    glm::vec3 Velocity() const { return velocity; }
    // Moves the camera back into the rectangle.
    void ClampCamera();

    void Fields(engine::FieldVisitor& v) override;

    Rectangle bounds;
    engine::Handle<CameraController> camera;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The point of the area's plane under a screen point; false when the view misses it.
    bool ScreenToWorld(glm::vec2 screen, glm::vec3& world) const;
    glm::vec2 WorldToScreen(glm::vec3 world) const;
    bool IsOnArea(glm::vec3 world) const;
    void MoveCamera(glm::vec3 move);

    std::map<int, Finger> fingers;
    glm::vec3 velocity{0.0f};
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
