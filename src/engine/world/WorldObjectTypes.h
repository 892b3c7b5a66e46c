#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

// The drawn world's components and assets by the names scenes and content give them: renderers, lights,
// constraints, animators and their controllers and clips, particle emitters.
namespace WorldObjectTypes {
void Register(TypeRegistry& types);
}

}  // namespace bw::engine
