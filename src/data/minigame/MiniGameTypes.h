#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::minigame {

// Makes the mini-games' identifiers, their configuration assets and their saved levels known to a type
// registry.
class MiniGameTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw::minigame
