#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/Gradient.h"

namespace bw {

namespace engine {
class ParticleSystem;
}
class DayCycleController;

// A particle effect whose particles are born in the colour of the time of day.
class DayNightFXColor final : public engine::Component, public engine::IInjectable {
public:
    // The effect on this object when none is set.
    engine::Handle<engine::ParticleSystem> ps;
    engine::Gradient sunColor;

    void OnDayProgress(float progress);

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override { listening.Reset(); }

private:
    DayCycleController* dayCycle = nullptr;
    engine::Subscription listening;
};

}  // namespace bw
