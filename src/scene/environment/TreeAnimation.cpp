/*
 * Gives a tree's animator a random offset once, then passes weather states on to it as a flag.
 * Start needs the animator and, for the weather part, the controller that Inject resolved.
 */
#include "scene/environment/TreeAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/schedule/WeatherController.h"
#include "scene/SceneryRandom.h"

namespace bw {

void TreeAnimation::Fields(engine::FieldVisitor& v) {
    v("minOffset", minOffset);
    v("maxOffset", maxOffset);
}

void TreeAnimation::Inject(engine::Container& container) {
    weather = container.TryResolve<WeatherController>();
}

void TreeAnimation::Start() {
    if (!GetComponent<engine::Animator>()) {
        engine::Log::Warning("The tree '" + Object().Name() + "' has no animator", Object().Name());
        return;
    }
    GetComponent<engine::Animator>()->SetFloat(OffsetParameter, SceneryRandom::Range(minOffset, maxOffset));
    if (!weather) return;
    // The weather's key is ignored, so the latest report sets the flag. The animator is looked up
    // on each event, as it may have been removed since Start.
    listening = weather->OnWeatherState.Subscribe([this](const std::string&, bool state) {
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(WeatherParameter, state);
    });
}

}  // namespace bw
