#pragma once

#include "engine/objects/Component.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// One alternative content of a unit's overlay: its owner says whether it wants to be seen, and the overlay
// shows the last child of its that wants to.
class UnitOverlayElement final : public engine::Component {
public:
    ReactiveValue<bool>& IsVisible() { return isVisible; }

private:
    ReactiveValue<bool> isVisible;
};

}  // namespace bw
