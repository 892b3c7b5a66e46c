#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The sound's scene components, by the names the content gives them.
namespace AudioTypes {
void Register(engine::TypeRegistry& registry);
}

}  // namespace bw
