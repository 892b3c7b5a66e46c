#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/text/TimeSpan.h"

namespace bw {

class FatalUnitsRemovalView;
class ScheduleController;
class SlideTimerUI;

// The countdown until the dead are collected, on the slide-in timer of its own object.
class FatalUnitsRemovalUI final : public engine::Component, public engine::IInjectable {
public:
    // The tick's game time does not count: the remainder is read from the clock.
    void SetCurrentTime(engine::TimeSpan elapsed);

    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ScheduleController* schedule = nullptr;
    FatalUnitsRemovalView* removalView = nullptr;
    SlideTimerUI* timer = nullptr;
    engine::Subscription ticks;
};

}  // namespace bw
