#pragma once

#include "engine/objects/Component.h"

namespace bw {

// Marks the canvas under which every flying reward icon, burst and amount text is made, so that they fly
// above the screens that paid them and outlive them.
class RewardUIEffectsCanvas final : public engine::Component {};

}  // namespace bw
