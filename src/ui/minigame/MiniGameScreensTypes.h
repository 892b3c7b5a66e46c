#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::minigame {

// Makes the hypnotherapy room's screens and the level cards known to a type registry.
class MiniGameScreensTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw::minigame
