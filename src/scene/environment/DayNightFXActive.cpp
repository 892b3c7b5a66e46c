/*
 * Plays or stops a particle system according to the second of the day. Inject must run before
 * Start, which subscribes only if it already has the day cycle; each event then compares the time
 * with the active window.
 */
#include "scene/environment/DayNightFXActive.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/schedule/DayCycleController.h"

namespace bw {

void DayNightFXActive::Fields(engine::FieldVisitor& v) {
    v("particle", particle);
    v("startActive", startActive);
    v("endActive", endActive);
    v("isInverseTime", isInverseTime);
}

void DayNightFXActive::Inject(engine::Container& container) {
    dayCycle = container.TryResolve<DayCycleController>();
}

void DayNightFXActive::Start() {
    if (!particle.Get()) particle = GetComponent<engine::ParticleSystem>();
    if (!particle.Get()) {
        engine::Log::Warning("The day and night effect of '" + Object().Name() + "' has no particle system",
                             Object().Name());
        return;
    }
    if (!dayCycle) return;
    listening =
        dayCycle->OnDayProgressChanged.Subscribe([this](float, float second) { OnDayProgress(second); });
}

bool DayNightFXActive::IsActiveAt(float secondOfDay) const {
    // The inverse window wraps past midnight, so either half is enough: with start 72000 and end
    // 21600, both 80000 and 10000 are active, while 40000 is not. A plain window needs both bounds
    // at once.
    if (isInverseTime) return startActive < secondOfDay || secondOfDay < endActive;
    return startActive <= secondOfDay && secondOfDay <= endActive;
}

void DayNightFXActive::OnDayProgress(float secondOfDay) {
    engine::ParticleSystem* effect = particle.Get();
    if (!effect) return;
    const bool active = IsActiveAt(secondOfDay);
    // Play and Stop are called only on a change of state, so repeated events do not restart a
    // running effect.
    if (active && !effect->IsPlaying()) effect->Play();
    if (!active && effect->IsPlaying()) effect->Stop();
}

}  // namespace bw
