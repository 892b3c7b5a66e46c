#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the units groups, the skin, rarity and chest identifiers and the skin and chest records known to a
// type registry.
class SkinTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
