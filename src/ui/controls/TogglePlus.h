#pragma once

#include "engine/ui/Toggle.h"
#include "ui/controls/ISelectablePlus.h"

namespace bw {

// The toggle of the game's screens: the toolkit's toggle, with presses, releases, interactability and
// taps made while it cannot be used as events.
class TogglePlus final : public engine::Toggle, public ISelectablePlus {
public:
    engine::UiNode& ControlNode() const override { return Node(); }
    engine::RectTransform& Rect() const override;
    SelectablePlusEvents& Events() override { return events; }

    void OnEnable() override;
    void OnPointerClick(const engine::UiPointer& pointer) override;

protected:
    void DoStateTransition(engine::SelectionState state) override;

private:
    SelectablePlusEvents events;
};

}  // namespace bw
