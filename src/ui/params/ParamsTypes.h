#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::ParamsTypes {

// The param texts, legends and reward targets.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::ParamsTypes
