#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The registered names of the real events' records.
class RealEventTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
