#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The registered names of the location events' records and their screen records.
class LocationEventTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
