#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/text/TimeSpan.h"

namespace bw {

class ScheduleController;
class SlideTimerUI;
class TimeController;
class UnitsDeliveryView;

// The countdown to the next guests' arrival, in game time, on the sliding timer of the same object.
class UnitsDeliveryUI final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowRemain(engine::TimeSpan realRemain);

    ScheduleController* schedule = nullptr;
    UnitsDeliveryView* delivery = nullptr;
    TimeController* time = nullptr;
    SlideTimerUI* timer = nullptr;
    engine::LifetimeRef servicesLife;
    std::string timerId;
};

}  // namespace bw
