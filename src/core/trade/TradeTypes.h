#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Makes the core money kinds and the trade configuration known to a type registry, so that
// configuration assets and scene components can hold them as polymorphic values.
class TradeTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
