#include "data/ScheduleTypes.h"

#include "data/JobIds.h"
#include "data/ScheduleInfo.h"
#include "data/WeatherInfo.h"

namespace bw {

void ScheduleTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<JobId>("Game.Data.Schedule.JobId").Base<engine::Asset>();
    registry.Register<JobIds>("Game.Data.Schedule.JobIds").Base<engine::Asset>();
    registry.Register<ScheduleInfo>("Game.Data.Schedule.ScheduleInfo").Base<engine::Asset>();
    registry.Register<WeatherInfo>("Game.Data.WeatherInfo").Base<engine::Asset>();
}

}  // namespace bw
