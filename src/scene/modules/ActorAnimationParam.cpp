/*
 * Derives a module param from the clips that actors are playing on the module's interactable.
 * Start finds the param and subscribes to action starts and stops, and every started action also
 * gets a watch on its active flag. All three signals lead to Recompute, which scans the running
 * actions afresh, so no running maximum has to be kept correct.
 */
#include "scene/modules/ActorAnimationParam.h"

#include <algorithm>

#include "data/schedule/ScheduleInfo.h"
#include "engine/anim/AnimationClip.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/modules/ModuleController.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IInteractable.h"
#include "scene/modules/IModuleView.h"

namespace bw {

std::vector<const ParamId*> ActorAnimationParam::ParamIds() const {
    if (animationParam == nullptr) return {};
    return {animationParam};
}

void ActorAnimationParam::Inject(engine::Container& container) {
    scheduleInfo = container.TryResolve<ScheduleInfo>();
    // A scope without the configuration still has the clock that runs on it.
    if (scheduleInfo == nullptr) {
        if (const auto* schedule = container.TryResolve<ScheduleController>())
            scheduleInfo = &schedule->Info();
    }
}

void ActorAnimationParam::Fields(engine::FieldVisitor& v) {
    v("animationParam", animationParam);
}

void ActorAnimationParam::Start() {
    const IModuleView* view = GetComponent<IModuleView>();
    ModuleController* module = view ? view->Module() : nullptr;
    interactable = GetComponent<IInteractable>();
    // Without a module, an interactable or the param, nothing is subscribed and the component
    // stays idle.
    if (module == nullptr || interactable == nullptr || !module->TryGetParam(animationParam, param)) return;
    // A stop is heard after the action left the running ones: one that ends while not active counts no more.
    stops = interactable->ListenActionStop([this](IAction&) { Recompute(); });
    starts = interactable->ListenActionStart(
        [this](IAction& action) {
            // Entries of destroyed actions are pruned at the next start, which keeps the list from
            // growing with every use. The weak pointer lets an action die while it is watched.
            std::erase_if(watched, [](const Watched& entry) { return entry.action.expired(); });
            watched.push_back({action.weak_from_this(), action.IsActive().OnChanged().Subscribe(
                                                            [this](const bool&) { Recompute(); })});
            Recompute();
        },
        true);
}

void ActorAnimationParam::OnDestroy() {
    // The callbacks capture this component, so they are dropped before it goes away.
    starts.Reset();
    stops.Reset();
    watched.clear();
}

void ActorAnimationParam::Recompute() {
    if (param == nullptr || interactable == nullptr) return;
    // Starting at 1 sets the lower bound: a 0.6 second clip, or no clip, still counts as one
    // second.
    float longest = 1;
    for (const IAction* action : interactable->Actions()) {
        std::shared_ptr<engine::AnimationClip> clip;
        const IAnimationResolver* resolver = nullptr;
        if (ActionExtensions::TryGetActor(*action, clip, resolver) && clip && clip->length > longest)
            longest = clip->length;
    }
    const double speed = scheduleInfo ? scheduleInfo->TimeSpeed() : 1.0;
    // Converts real to game seconds: a 2.5 second clip at time speed 60 gives 150. With no
    // schedule found the speed is 1.
    param->SetValue(longest * speed);
}

}  // namespace bw
