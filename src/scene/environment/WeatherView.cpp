/*
 * Switches particle systems on and off as the weather changes. Inject fetches the controller,
 * Start subscribes to its state changes, and a change that arrives is matched by key to an entry,
 * which plays or stops its system. Inject has to come before Start, which otherwise finds no
 * controller and subscribes to nothing.
 */
#include "scene/environment/WeatherView.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "logic/schedule/WeatherController.h"

namespace bw {

void WeatherViewEffect::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("effect", effect);
}

void WeatherViewEffect::ChangeState(bool newState) {
    engine::ParticleSystem* system = effect.Get();
    if (!system) return;
    if (newState)
        system->Play();
    else
        system->Stop();
}

void WeatherView::Fields(engine::FieldVisitor& v) {
    v("viewEffects", viewEffects);
}

void WeatherView::Inject(engine::Container& container) {
    weather = container.TryResolve<WeatherController>();
}

void WeatherView::Start() {
    for (const WeatherViewEffect& entry : viewEffects) {
        if (!entry.effect.Get())
            engine::Log::Warning("The weather '" + entry.key + "' of '" + Object().Name() + "' has no effect",
                                 Object().Name());
    }
    if (!weather) return;
    // The callback holds this view by raw pointer, so OnDestroy resets the subscription kept here.
    listening = weather->OnWeatherState.Subscribe(
        [this](const std::string& key, bool state) { OnWeatherState(key, state); });
}

void WeatherView::OnWeatherState(const std::string& key, bool state) {
    for (WeatherViewEffect& entry : viewEffects) {
        if (entry.Key() != key) continue;
        entry.ChangeState(state);
        return;
    }
}

}  // namespace bw
