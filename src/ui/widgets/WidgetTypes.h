#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The shared widgets' scene components, by the names the content gives them.
namespace WidgetTypes {
void Register(engine::TypeRegistry& registry);
}

}  // namespace bw
