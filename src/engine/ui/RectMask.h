#pragma once

#include "engine/ui/UiComponent.h"

namespace bw::engine {

// Clips what its children draw, and where they can be hit, to its node's rectangle.
class RectMask final : public UiComponent {};

}  // namespace bw::engine
