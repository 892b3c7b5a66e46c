#pragma once

#include "engine/ui/Button.h"
#include "ui/controls/ISelectablePlus.h"

namespace bw {

// The button of the game's screens: a click while interactable, else a non-interactable tap; presses,
// releases and interactability as events.
class ButtonPlus final : public engine::Button, public ISelectablePlus {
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
