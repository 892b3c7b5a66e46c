#pragma once

#include "engine/ui/UiComponent.h"

namespace bw::engine {

// Lets the pointer reach the graphics of the canvas on its node. A canvas drawn in its own place (one that
// overrides sorting) whose raycaster is disabled takes no hits, so an element lifted above a screen can be
// seen without catching touches; a canvas without a raycaster takes hits as before.
class GraphicRaycaster final : public UiComponent {};

}  // namespace bw::engine
