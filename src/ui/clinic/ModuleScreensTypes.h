#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::ModuleScreensTypes {

// The parts of the room screens (upgrade, construction, quarter) that content names.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::ModuleScreensTypes
