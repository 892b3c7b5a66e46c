#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw::minigame {

// Makes the mini-game scene's components known to a type registry, and the kinds its scope registers
// them under.
class MiniGameSceneTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw::minigame
