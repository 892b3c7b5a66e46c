#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The core reward kinds: their descriptions in a type registry, so configuration can hold them, and their
// deliverers in the couple table of rewards. Run once at load, before any scope is built.
class RewardTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
