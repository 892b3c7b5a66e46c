/*
 * Ties the real events' types to the names the type registry knows them by. The names are written
 * out as text, so renaming a C++ class leaves them unchanged.
 */
#include "data/real_events/RealEventTypes.h"

#include "data/real_events/RealEventIds.h"
#include "data/real_events/RealEventsInfo.h"
#include "data/real_events/RemoteEventInfo.h"

namespace bw {

void RealEventTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<RealEventId>("Game.Data.RealEvents.RealEventId").Base<engine::Asset>();
    registry.Register<RealEventIds>("Game.Data.RealEvents.RealEventIds").Base<engine::Asset>();
    // RealEventInfo holds its schedule and mechanic through interface pointers, so these two kinds
    // state an interface where the others state an asset base.
    registry.Register<RelativeScheduleInfo>("Game.Data.RealEvents.RelativeScheduleInfo")
        .Interface<IRealEventScheduleInfo>();
    registry.Register<RealEventLocationInfo>("Game.Data.RealEvents.RealEventLocationInfo")
        .Interface<IRealEventMechanicInfo>();
    registry.Register<RealEventsInfo>("Game.Data.RealEvents.RealEventsInfo").Base<engine::Asset>();
    registry.Register<RemoteEventInfo>("Game.Data.RealEvents.RemoteEventInfo").Base<engine::Asset>();
}

}  // namespace bw
