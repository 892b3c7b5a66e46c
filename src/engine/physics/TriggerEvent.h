#pragma once

#include "engine/physics/ColliderId.h"

namespace bw::engine {

// One collider entering or leaving a trigger. The listeners of both colliders receive it.
struct TriggerEvent {
    enum class Kind { Enter, Exit };
    Kind kind = Kind::Enter;
    ColliderId trigger = 0;
    ColliderId other = 0;
};

}  // namespace bw::engine
