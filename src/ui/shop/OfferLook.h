#pragma once

#include <vector>

#include "data/economy/OffersModalUIInfo.h"
#include "engine/objects/Handle.h"

namespace bw {

class UiGradient;

// Gives a screen's gradient effect the style and colours its look names; nothing without the effect.
void ApplyGradientLook(const engine::Handle<UiGradient>& handle, GradientLook::Style style,
                       const std::vector<GradientColorKey>& colors);

}  // namespace bw
