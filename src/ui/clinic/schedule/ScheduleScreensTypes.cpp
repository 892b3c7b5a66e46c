/*
 * Ties three component classes to their registered names, each with `engine::Component` as its
 * base; the strings must keep matching the content, whatever the C++ classes are called.
 */
#include "ui/clinic/schedule/ScheduleScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/clinic/schedule/JobUI.h"
#include "ui/clinic/schedule/ScheduleIndicator.h"
#include "ui/clinic/schedule/ScheduleModal.h"

namespace bw::ScheduleScreensTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<ScheduleIndicator>("Game.UI.Clinic.ScheduleIndicator").Base<engine::Component>();
    registry.Register<ScheduleModal>("Game.UI.Clinic.ScheduleModal").Base<engine::Component>();
    registry.Register<JobUI>("Game.UI.Clinic.JobUI").Base<engine::Component>();
}

}  // namespace bw::ScheduleScreensTypes
