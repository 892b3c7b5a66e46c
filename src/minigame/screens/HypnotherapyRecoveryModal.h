#pragma once

#include "engine/objects/Component.h"

namespace bw::minigame {

// The mini-game's recovery screen: it names the screen's class for the catalogue and the buttons that open
// it, and does nothing of its own; what it shows, and what opens and hides it, its content sets.
class HypnotherapyRecoveryModal final : public engine::Component {};

}  // namespace bw::minigame
