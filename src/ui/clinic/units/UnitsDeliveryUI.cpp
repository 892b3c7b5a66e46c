/*
 * Passes the remaining time of the delivery timer to a slide timer on the same object, converting
 * it from real time to schedule time on the way. Start registers the reaction and OnDestroy takes
 * it back.
 */
#include "ui/clinic/units/UnitsDeliveryUI.h"

#include "core/time/TimeController.h"
#include "engine/di/Container.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/units/UnitsDeliveryView.h"
#include "ui/clinic/SlideTimerUI.h"

namespace bw {

void UnitsDeliveryUI::Inject(engine::Container& container) {
    schedule = container.TryResolve<ScheduleController>();
    delivery = container.TryResolve<UnitsDeliveryView>();
    time = container.TryResolve<TimeController>();
    // Remembered so that OnDestroy can tell whether the injected time controller may still be
    // called.
    servicesLife = container.Life();
}

void UnitsDeliveryUI::Start() {
    timer = Object().GetComponent<SlideTimerUI>();
    if (!timer || !schedule || !delivery || !time) return;
    // A non-empty id also marks that Start got as far as registering, which OnDestroy relies on.
    timerId = delivery->TimerId();
    time->ListenTimerRemain(
        timerId,
        TimeController::RemainReaction(ListenerKey::Of<&UnitsDeliveryUI::ShowRemain>(this), Life(),
                                       [this](engine::TimeSpan remain) { ShowRemain(remain); }),
        true);
}

void UnitsDeliveryUI::OnDestroy() {
    if (timerId.empty() || !time || !servicesLife.IsAlive()) return;
    // The key has to match the one given in Start, or the reaction would not be found.
    time->ForgetTimerRemain(timerId, ListenerKey::Of<&UnitsDeliveryUI::ShowRemain>(this));
    timerId.clear();
}

void UnitsDeliveryUI::ShowRemain(engine::TimeSpan realRemain) {
    if (timer && schedule) timer->SetTimerRemain(schedule->FromRealTime(realRemain));
}

}  // namespace bw
