#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Sequence;
class Tween;
class TweenManager;
}  // namespace engine

// A tree swaying by a looping sequence of local rotations of its crown, each tree starting after a random
// delay. Trees of this kind keep the calm sway: the weather does not reach them.
class TreeTweenAnimation : public engine::Component {
public:
    engine::Handle<engine::SceneObject> tree;
    // Local rotations as Euler angles in degrees, one step each.
    std::vector<glm::vec3> silentWeatherTreeRotations;
    std::vector<glm::vec3> strongWeatherTreeRotations;
    float silentChangeRotationDelay = 1;
    float strongChangeRotationDelay = 0.5f;
    float minOffset = 0;
    float maxOffset = 0.3f;

    // Each stops the running sequence and starts and returns the new one; none without a tree.
    virtual std::shared_ptr<engine::Sequence> SilentWeatherTween();
    virtual std::shared_ptr<engine::Sequence> StrongWeatherTween();
    void ChangeTween(const std::string& key, bool state);
    engine::Sequence* Running() const { return sequence.get(); }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Sequence> Build(const std::vector<glm::vec3>& rotations, float step);
    void Stop();

    std::shared_ptr<engine::Tween> delay;
    std::shared_ptr<engine::Sequence> sequence;
};

}  // namespace bw
