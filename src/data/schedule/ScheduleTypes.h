#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the job identifiers, the schedule table and the weather that the jobs start known to a type
// registry.
class ScheduleTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
