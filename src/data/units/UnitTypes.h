#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Registers the unit records: ids, groups and the units table.
class UnitTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
