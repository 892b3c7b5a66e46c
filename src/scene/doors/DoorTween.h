#pragma once

#include <memory>
#include <set>

#include <glm/vec3.hpp>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/ITriggerListener.h"
#include "scene/doors/IsolationRule.h"

namespace bw {

namespace engine {
class Tween;
class TweenManager;
}  // namespace engine

// A placement of a door's leaf: local position, local rotation as Euler angles in degrees, and the
// seconds to reach it.
struct TransformData {
    glm::vec3 position{0.0f};
    glm::vec3 eulerAngle{0.0f};
    float duration = 0.5f;

    glm::vec3 Position() const { return position; }
    glm::vec3 EulerAngle() const { return eulerAngle; }
    float Duration() const { return duration; }
    void Fields(engine::FieldVisitor& v);
};

// A door whose leaves tween between placements: open while any collider is inside its zone, closed once
// the last has left. A collider switched off or destroyed inside leaves the zone with it. Each move kills
// the one still running, so a door turns back from wherever its leaves are.
class DoorTween : public engine::Component, public engine::ITriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    size_t ActiveCount() const { return activeColliders.size(); }
    engine::Tween* Running() const { return running.get(); }

protected:
    virtual std::shared_ptr<engine::Tween> OpenTween() = 0;
    virtual std::shared_ptr<engine::Tween> CloseTween() = 0;
    virtual bool MayEnter(const engine::Collider&) const { return true; }
    // None (and one log line) without the world's tweens.
    engine::TweenManager* Tweens();
    void OnDestroy() override;

private:
    void Run(std::shared_ptr<engine::Tween> (DoorTween::*make)());

    std::set<engine::ColliderId> activeColliders;
    std::shared_ptr<engine::Tween> running;
    bool reported = false;
};

// A barrier's arm, turning between its open and closed angles.
class Barrier final : public DoorTween {
public:
    engine::Handle<engine::SceneObject> door;
    TransformData openTransformData;
    TransformData closeTransformData;

    void Fields(engine::FieldVisitor& v) override;

protected:
    std::shared_ptr<engine::Tween> OpenTween() override;
    std::shared_ptr<engine::Tween> CloseTween() override;

private:
    std::shared_ptr<engine::Tween> Turn(const TransformData& data);
};

// A door leaf moving and turning together to its open or closed placement.
class TweenDoor : public DoorTween {
public:
    engine::Handle<engine::SceneObject> door;
    TransformData openTransformData;
    TransformData closeTransformData;

    virtual std::shared_ptr<engine::Tween> GetTween(const TransformData& data);
    void Fields(engine::FieldVisitor& v) override;

protected:
    std::shared_ptr<engine::Tween> OpenTween() override { return GetTween(openTransformData); }
    std::shared_ptr<engine::Tween> CloseTween() override { return GetTween(closeTransformData); }
};

// Two sliding leaves moving together.
class DoubleDoor final : public DoorTween {
public:
    engine::Handle<engine::SceneObject> firstDoor;
    engine::Handle<engine::SceneObject> secondDoor;
    TransformData firstOpenTransformData;
    TransformData secondOpenTransformData;
    TransformData firstCloseTransformData;
    TransformData secondCloseTransformData;

    void Fields(engine::FieldVisitor& v) override;

protected:
    std::shared_ptr<engine::Tween> OpenTween() override {
        return Slide(firstOpenTransformData, secondOpenTransformData);
    }
    std::shared_ptr<engine::Tween> CloseTween() override {
        return Slide(firstCloseTransformData, secondCloseTransformData);
    }

private:
    std::shared_ptr<engine::Tween> Slide(const TransformData& first, const TransformData& second);
};

// A tweened door that, while the isolation job runs, lets in (and counts) only the units its rule lets
// pass.
class TweenIsolationDoor final : public TweenDoor, public engine::IInjectable {
public:
    IsolationRule rule;

    void Inject(engine::Container& container) override { rule.Inject(container); }
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool MayEnter(const engine::Collider& other) const override;
};

}  // namespace bw
