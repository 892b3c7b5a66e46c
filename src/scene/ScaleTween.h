#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tween/Ease.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class Tween;
}

// A pop of an object: from a start scale (zero by default) to its own scale, bouncing out unless told
// another ease. Module views
// pop the view of a newly reached level with it and shrink a level's view to nothing to hide it.
class ScaleTween final : public engine::Component {
public:
    // The object that scales; its own object when none is set.
    engine::Handle<engine::SceneObject> targetTransform;
    glm::vec3 startScale{0.0f};
    glm::vec3 endScale{1.0f};
    // The end scale is the target's scale when the component is made.
    bool isStartScaleSave = true;
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::OutBounce;

    // Puts the target at the start scale and tweens it to the end scale, then ResetScale. Without the
    // world's tween player the end comes at once.
    std::shared_ptr<engine::Tween> PlayScale();
    void Play() { PlayScale(); }
    // The end scale, and OnTweenEnd.
    void ResetScale();
    void ResetToZero();

    Event<>& OnTweenEnd() { return onTweenEnd; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    engine::SceneObject& Target() const;

    Event<> onTweenEnd;
};

}  // namespace bw
