#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The classes that the data scope and its configuration assets are read as from content/.
class DataTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
