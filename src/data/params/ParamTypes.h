#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the param identifiers, the params table, the money held in params and its trader known to a type
// registry, so that content assets, the trade configuration and saved records can hold them.
class ParamTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
