#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::MessagesTypes {

// The location's message toasts.
void Register(engine::TypeRegistry& registry);

}  // namespace bw::MessagesTypes
