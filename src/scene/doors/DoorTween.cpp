/*
 * Moves door leaves by tweens as colliders enter and leave the door's trigger zone. The base class
 * keeps the set of admitted collider ids and the one running move; an enter or exit event goes
 * through Run, which asks the concrete door for its open or close tween. The concrete doors differ
 * only in which leaves they move and whether they shift, turn or do both.
 */
#include "scene/doors/DoorTween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace bw {
void TransformData::Fields(engine::FieldVisitor& v) {
    v("position", position);
    v("eulerAngle", eulerAngle);
    v("duration", duration);
}

// A refused collider is neither counted nor able to start a move. Each admitted one restarts the
// opening, even when others are already inside.
void DoorTween::OnTriggerEnter(engine::Collider& other) {
    if (!MayEnter(other)) return;
    activeColliders.insert(other.Id());
    Run(&DoorTween::OpenTween);
}

// Erasing an id that was never admitted changes nothing. With two ids inside, the first exit
// leaves one and the door stays open; the second empties the set and starts the closing.
void DoorTween::OnTriggerExit(engine::Collider& other) {
    activeColliders.erase(other.Id());
    if (activeColliders.empty()) Run(&DoorTween::CloseTween);
}

// Takes a pointer to OpenTween or CloseTween; both are virtual, so the call reaches the concrete
// door's version.
void DoorTween::Run(std::shared_ptr<engine::Tween> (DoorTween::*make)()) {
    // The old move is killed before the new one is made, so two tweens never pull the same leaf
    // towards different placements.
    if (running) running->Kill();
    running = (this->*make)();
    if (running) {
        running->SetLink(Life());
    } else if (!reported && Tweens()) {
        // Warns once per door, and only when the world has tweens, since a null tween then means a
        // missing leaf.
        reported = true;
        engine::Log::Warning("The door '" + Object().Name() + "' has no leaf to move", Object().Name());
    }
}

void DoorTween::OnDestroy() {
    if (running) running->Kill();
    running.reset();
}

engine::TweenManager* DoorTween::Tweens() {
    return GetWorld().Services().Find<engine::TweenManager>();
}

void Barrier::Fields(engine::FieldVisitor& v) {
    v("door", door);
    v("openTransformData", openTransformData);
    v("closeTransformData", closeTransformData);
}

std::shared_ptr<engine::Tween> Barrier::OpenTween() {
    return Turn(openTransformData);
}

std::shared_ptr<engine::Tween> Barrier::CloseTween() {
    return Turn(closeTransformData);
}

std::shared_ptr<engine::Tween> Barrier::Turn(const TransformData& data) {
    engine::SceneObject* arm = door.Get();
    engine::TweenManager* tweens = Tweens();
    if (!arm || !tweens) return nullptr;
    // Only the angles and duration are used here; the position is ignored. Angles are stored in
    // degrees and glm wants radians, so 90 becomes about 1.571.
    return engine::TransformTweens::Rotate(*tweens, *arm, glm::quat(glm::radians(data.EulerAngle())),
                                           data.Duration());
}

void TweenDoor::Fields(engine::FieldVisitor& v) {
    v("door", door);
    v("openTransformData", openTransformData);
    v("closeTransformData", closeTransformData);
}

std::shared_ptr<engine::Tween> TweenDoor::GetTween(const TransformData& data) {
    engine::SceneObject* leaf = door.Get();
    engine::TweenManager* tweens = Tweens();
    if (!leaf || !tweens) return nullptr;
    auto sequence = tweens->CreateSequence();
    // Both tweens are joined with the same duration, so the leaf arrives and finishes turning
    // together.
    sequence->Join(engine::TransformTweens::LocalMove(*tweens, *leaf, data.Position(), data.Duration()));
    sequence->Join(engine::TransformTweens::Rotate(*tweens, *leaf, glm::quat(glm::radians(data.EulerAngle())),
                                                   data.Duration()));
    return sequence;
}

void DoubleDoor::Fields(engine::FieldVisitor& v) {
    v("firstDoor", firstDoor);
    v("secondDoor", secondDoor);
    v("firstOpenTransformData", firstOpenTransformData);
    v("secondOpenTransformData", secondOpenTransformData);
    v("firstCloseTransformData", firstCloseTransformData);
    v("secondCloseTransformData", secondCloseTransformData);
}

std::shared_ptr<engine::Tween> DoubleDoor::Slide(const TransformData& first, const TransformData& second) {
    engine::SceneObject* left = firstDoor.Get();
    engine::SceneObject* right = secondDoor.Get();
    engine::TweenManager* tweens = Tweens();
    // Both leaves are required: with one missing, neither moves.
    if (!left || !right || !tweens) return nullptr;
    auto sequence = tweens->CreateSequence();
    sequence->Join(engine::TransformTweens::LocalMove(*tweens, *left, first.Position(), first.Duration()));
    sequence->Join(engine::TransformTweens::LocalMove(*tweens, *right, second.Position(), second.Duration()));
    return sequence;
}

void TweenIsolationDoor::Fields(engine::FieldVisitor& v) {
    TweenDoor::Fields(v);
    rule.Fields(v);
}

bool TweenIsolationDoor::MayEnter(const engine::Collider& other) const {
    return rule.Allows(Object(), other.Object());
}

}  // namespace bw
