#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::RemoteLayoutTypes {

// The widgets that move by a remote value.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::RemoteLayoutTypes
