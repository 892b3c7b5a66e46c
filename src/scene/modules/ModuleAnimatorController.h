#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "scene/interaction/AnimatorControllerBase.h"

namespace bw {

class ModuleView;

// The animator of a module: it plays the module's own clip of every action that starts on an
// interactable of the module (a machine that moves while a patient uses it), for as long as the action
// runs.
class ModuleAnimatorController final : public AnimatorControllerBase {
protected:
    void Awake() override;
    void OnDestroy() override;
    bool TryGetAnimation(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                         const IAnimationResolver*& resolver) override;

private:
    std::vector<engine::Subscription> starts;
};

}  // namespace bw
