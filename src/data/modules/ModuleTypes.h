#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the location and module identifiers, the module table with its column rules, the remote switches
// of module kinds and the location layouts known to a type registry.
class ModuleTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
