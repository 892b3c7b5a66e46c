#pragma once

namespace bw::engine {
class TypeRegistry;
}

namespace bw::ScheduleScreensTypes {

// The HUD's clinic clock, the schedule screen and its job entries, under the names the content gives them.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::ScheduleScreensTypes
