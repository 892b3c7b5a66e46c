#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/FloatRange.h"
#include "minigame/CameraShake.h"

namespace bw::engine {
class SceneObject;
}

namespace bw::minigame {

// The mini-game's camera: its object eases towards the target (the player) plus `offset` and the shake's
// offset, at `smoothSpeed` per second of game time, and the world's camera looks at it with
// `orthographicSize` as its half height. Paused (time scale 0), it stands, and so does its shake.
class CameraFollow final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> target;
    float smoothSpeed = 0.125f;
    glm::vec3 offset{0, 0, 0};
    float duration = 0;
    FloatRange rangeX;
    FloatRange rangeY;
    float orthographicSize = 6;

    void Fields(engine::FieldVisitor& v) override;

    void SetTarget(engine::SceneObject* followed) { target = engine::Handle<engine::SceneObject>(followed); }
    // Starts a shake of `duration` seconds, replacing a running one.
    void StartSnake();
    glm::vec3 SnakeOffset() const { return snakeOffset; }
    bool IsShaking() const { return shake && shake->IsRunning(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Show();

    std::optional<CameraShake> shake;
    glm::vec3 snakeOffset{0, 0, 0};
};

}  // namespace bw::minigame
