#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

// The navigation components of scene objects, by the names templates and scenes give them.
namespace NavObjectTypes {
void Register(TypeRegistry& types);
}

}  // namespace bw::engine
