#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the job identifiers and the schedule table known to a type registry.
class ScheduleTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
