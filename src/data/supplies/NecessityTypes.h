#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// Registers the records of needs, intents, the infirmary and the isolator.
class NecessityTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
