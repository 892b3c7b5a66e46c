#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/Curve.h"
#include "engine/world/Gradient.h"

namespace bw {

namespace engine {
class Light;
}
class DayCycleController;

// The sun of a location scene: its light takes colour and intensity from the time of day.
class DayNightCycle final : public engine::Component, public engine::IInjectable {
public:
    engine::Gradient sunColor;
    engine::Curve sunIntensity;
    // The light on this object when none is set.
    engine::Handle<engine::Light> sun;

    void OnDayProgress(float progress);

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnDestroy() override { listening.Reset(); }

private:
    DayCycleController* dayCycle = nullptr;
    engine::Subscription listening;
};

}  // namespace bw
