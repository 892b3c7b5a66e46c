/*
 * Updates a slide timer on each schedule tick with the time left until the removal view's next
 * arrival. Without a schedule it never subscribes, and without a view or a timer a tick changes
 * nothing.
 */
#include "ui/clinic/patients/FatalUnitsRemovalUI.h"

#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "ui/clinic/SlideTimerUI.h"

namespace bw {

void FatalUnitsRemovalUI::Inject(engine::Container& container) {
    schedule = container.TryResolve<ScheduleController>();
    removalView = container.TryResolve<FatalUnitsRemovalView>();
}

void FatalUnitsRemovalUI::Start() {
    timer = Object().GetComponent<SlideTimerUI>();
    if (!schedule) return;
    ticks = schedule->OnTimeChanged.Subscribe(
        Listener<engine::TimeSpan>(ListenerKey::Of<&FatalUnitsRemovalUI::SetCurrentTime>(this), Life(),
                                   [this](engine::TimeSpan elapsed) { SetCurrentTime(elapsed); }));
}

void FatalUnitsRemovalUI::OnDestroy() {
    ticks.Reset();
}

void FatalUnitsRemovalUI::SetCurrentTime(engine::TimeSpan) {
    if (!timer || !removalView || !schedule) return;
    // Both values are points in time: an arrival at 14:00 with the clock at 13:30 leaves 30
    // minutes.
    timer->SetTimerRemain(removalView->NextArriveTime() - schedule->CurrentTime().Value());
}

}  // namespace bw
