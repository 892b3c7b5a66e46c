/*
 * Tints a particle system by sampling a gradient at the current day progress. Inject stores the
 * day cycle and Start uses it to subscribe, so injection has to come first; the subscription lasts
 * until the component is destroyed.
 */
#include "scene/environment/DayNightFXColor.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/schedule/DayCycleController.h"

namespace bw {

void DayNightFXColor::Fields(engine::FieldVisitor& v) {
    v("ps", ps);
    v("sunColor", sunColor);
}

void DayNightFXColor::Inject(engine::Container& container) {
    dayCycle = container.TryResolve<DayCycleController>();
}

void DayNightFXColor::Start() {
    if (!ps.Get()) ps = GetComponent<engine::ParticleSystem>();
    if (!ps.Get()) {
        engine::Log::Warning("The day and night colour of '" + Object().Name() + "' has no particle system",
                             Object().Name());
        return;
    }
    if (!dayCycle) return;
    // The event also carries the second of the day, which is dropped here: the gradient is sampled
    // by progress.
    listening =
        dayCycle->OnDayProgressChanged.Subscribe([this](float progress, float) { OnDayProgress(progress); });
}

void DayNightFXColor::OnDayProgress(float progress) {
    // Sets only the start colour, and does nothing if the effect no longer exists.
    if (engine::ParticleSystem* effect = ps.Get()) effect->main.SetStartColor(sunColor.Evaluate(progress));
}

}  // namespace bw
