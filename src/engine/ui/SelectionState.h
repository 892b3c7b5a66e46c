#pragma once

namespace bw::engine {

// The look of a control: its values are those the game stores.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

}  // namespace bw::engine
