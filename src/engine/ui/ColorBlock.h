/*
 * Holds one tint per selection state and returns the one asked for, scaled by a common multiplier.
 */
#pragma once

#include "engine/render/Color.h"
#include "engine/ui/SelectionState.h"

namespace bw::engine {

// The tint of a control's target graphic in each selection state.
struct ColorBlock {
    Color normal = Color::White();
    // Highlighted and selected start out equal, so by default the two states look the same.
    Color highlighted = Color::FromBytes(245, 245, 245);
    Color pressed = Color::FromBytes(200, 200, 200);
    Color selected = Color::FromBytes(245, 245, 245);
    // Same bytes as pressed apart from the alpha, which alone sets the two apart by default.
    Color disabled = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;

    Color For(SelectionState state) const {
        // A state outside the enum keeps this value.
        Color c = normal;
        switch (state) {
            case SelectionState::Normal:
                c = normal;
                break;
            case SelectionState::Highlighted:
                c = highlighted;
                break;
            case SelectionState::Pressed:
                c = pressed;
                break;
            case SelectionState::Selected:
                c = selected;
                break;
            case SelectionState::Disabled:
                c = disabled;
                break;
        }
        // Alpha is scaled too, and nothing is clamped here: alpha 0.5 with a multiplier of 2
        // becomes 1.
        return {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
    }
};

}  // namespace bw::engine
