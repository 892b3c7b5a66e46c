#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The module components that units use and queue for, as scenes name them.
class ModuleInteractionTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
