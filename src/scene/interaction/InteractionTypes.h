#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The filters, resolvers and animator-state behaviours of the interaction framework, as scenes and
// controller assets name them.
class InteractionTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
