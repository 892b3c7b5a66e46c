/*
 * Works out how long one use lasts from the duration param and the location clock, leaving the
 * answer to the base class while no param is set.
 */
#include "scene/modules/UsageInfo.h"

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/modules/QueueView.h"

namespace bw {

float UsageInfo::Duration() const {
    if (durationParam == nullptr) return ActionInfo::Duration();
    const auto gameSeconds = static_cast<float>(durationParam->Value());
    // Without a clock the game seconds pass through unconverted: a param of 90 gives 90.
    return schedule ? schedule->ToRealSeconds(gameSeconds) : gameSeconds;
}

void UsageInfo::Inject(engine::Container& container) {
    schedule = container.TryResolve<ScheduleController>();
    ActionInfo::Inject(container);
}

void UsageInfo::Fields(engine::FieldVisitor& v) {
    ActionInfo::Fields(v);
    v("queue", queue);
    v("queuePriority", queuePriority);
}

}  // namespace bw
