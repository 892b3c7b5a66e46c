#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

// The sound components of scene objects, by the names templates and scenes give them.
namespace AudioObjectTypes {
void Register(TypeRegistry& types);
}

}  // namespace bw::engine
