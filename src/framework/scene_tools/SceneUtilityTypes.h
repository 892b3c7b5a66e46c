#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace bw {

// The scene-side tools designers put on objects (display set-up, delayed events, random images, spinning,
// scale compensation), by the names scenes and templates give them.
class SceneUtilityTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
