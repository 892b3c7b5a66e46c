/*
 * Drives a light's colour and intensity from day progress by sampling a gradient and a curve.
 * Inject finds the light, then subscribes to the day cycle; each progress event reaches
 * OnDayProgress until the subscription is reset on destruction.
 */
#include "scene/environment/DayNightCycle.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/world/Light.h"
#include "logic/schedule/DayCycleController.h"

namespace bw {

void DayNightCycle::Fields(engine::FieldVisitor& v) {
    v("sunColor", sunColor);
    v("sunIntensity", sunIntensity);
    v("sun", sun);
}

void DayNightCycle::Inject(engine::Container& container) {
    dayCycle = container.TryResolve<DayCycleController>();
    // A light set in the scene wins over one on the same object.
    if (!sun.Get()) sun = GetComponent<engine::Light>();
    if (!sun.Get()) {
        engine::Log::Warning("The day and night cycle of '" + Object().Name() + "' has no light",
                             Object().Name());
        return;
    }
    if (!dayCycle) return;
    listening =
        dayCycle->OnDayProgressChanged.Subscribe([this](float progress, float) { OnDayProgress(progress); });
}

void DayNightCycle::OnDayProgress(float progress) {
    // The handle is read anew on each event, because the light may be gone by then.
    engine::Light* light = sun.Get();
    if (!light) return;
    light->color = sunColor.Evaluate(progress);
    light->intensity = sunIntensity.Evaluate(progress);
}

}  // namespace bw
