/*
 * Registers each schedule type under a fixed name, with engine::Asset as its base.
 */
#include "data/schedule/ScheduleTypes.h"

#include "data/schedule/JobIds.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/schedule/WeatherInfo.h"

namespace bw {

void ScheduleTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<JobId>("Game.Data.Schedule.JobId").Base<engine::Asset>();
    registry.Register<JobIds>("Game.Data.Schedule.JobIds").Base<engine::Asset>();
    // The base given is engine::Asset, although the class derives from it by way of GameTable.
    registry.Register<ScheduleInfo>("Game.Data.Schedule.ScheduleInfo").Base<engine::Asset>();
    registry.Register<WeatherInfo>("Game.Data.WeatherInfo").Base<engine::Asset>();
}

}  // namespace bw
