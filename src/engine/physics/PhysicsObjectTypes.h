#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

// The collider components of scene objects, by the names templates and scenes give them.
namespace PhysicsObjectTypes {
void Register(TypeRegistry& types);
}

}  // namespace bw::engine
