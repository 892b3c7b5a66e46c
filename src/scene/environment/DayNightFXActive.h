#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class ParticleSystem;
}
class DayCycleController;

// A particle effect that plays during set seconds of the day: from `startActive` to `endActive`, both
// included, or, inverse, from after `startActive` over midnight to before `endActive`. Disabled, it stops
// following the day for good and keeps its effect as it was.
class DayNightFXActive final : public engine::Component, public engine::IInjectable {
public:
    // The effect on this object when none is set.
    engine::Handle<engine::ParticleSystem> particle;
    float startActive = 0;
    float endActive = 0;
    bool isInverseTime = false;

    bool IsActiveAt(float secondOfDay) const;
    void OnDayProgress(float secondOfDay);

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDisable() override { listening.Reset(); }
    void OnDestroy() override { listening.Reset(); }

private:
    DayCycleController* dayCycle = nullptr;
    engine::Subscription listening;
};

}  // namespace bw
