#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

// The graph components of scene objects, by the names templates and scenes give them.
namespace GraphObjectTypes {
void Register(TypeRegistry& types);
}

}  // namespace bw::engine
