#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/UiComponent.h"

namespace bw {

// Takes the clicks on its node (whose graphic takes the hits) and tells each with its click count: 1 for a
// single click, 2 and more for the clicks of a double click.
class PointerClicks final : public engine::UiComponent {
public:
    engine::Signal<int> OnClicked;

    bool WantsPointer() const override { return true; }
    void OnPointerClick(const engine::UiPointer& pointer) override { OnClicked.Raise(pointer.clickCount); }
};

}  // namespace bw
