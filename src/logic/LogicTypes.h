#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The scene components of the start-up chain, as scenes and templates in content/ name them.
class LogicTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
