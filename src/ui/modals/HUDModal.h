#pragma once

#include "engine/objects/Component.h"

namespace bw {

// Marks the HUD, the first screen of a location scene, so that code finds it on the stack or opens it by
// its class.
class HUDModal final : public engine::Component {};

}  // namespace bw
