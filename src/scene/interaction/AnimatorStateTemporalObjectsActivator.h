#pragma once

#include "engine/anim/StateBehaviour.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/Task.h"

namespace bw::engine {
class Animator;
class SceneObject;
}  // namespace bw::engine

namespace bw {

// Hides the temporary props of an animated object as its state is entered (`onEnter`) or left: the
// animator's default values are written back at once, and after this frame's late update and again after
// the next one every direct child of each "ObjectPivot" node below the animator is deactivated (what the
// clips switched on in between goes off too).
class AnimatorStateTemporalObjectsActivator final : public engine::StateBehaviour {
public:
    static constexpr const char* PivotTag = "ObjectPivot";

    bool onEnter = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorState& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorState& state, int layer) override;

    // Deactivates the children of every pivot node at or below `node`, without walking into them.
    static void DeactivateTemporalObjects(engine::SceneObject& node);

    void Fields(engine::FieldVisitor& v) override;

private:
    static void Act(engine::Animator& animator);
    static engine::Task<> DeactivateAfterLateUpdates(engine::Handle<engine::Animator> animator);
};

}  // namespace bw
