#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

// The UI components of scene objects, by the names templates and scenes give them.
namespace UiObjectTypes {
void Register(TypeRegistry& types);
}

}  // namespace bw::engine
