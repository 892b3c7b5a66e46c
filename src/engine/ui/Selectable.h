#pragma once

#include <optional>

#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SelectionState.h"
#include "engine/ui/UiComponent.h"

namespace bw::engine {

// A control with selection states: disabled when it or a canvas group above it is not interactable,
// else pressed while the pointer holds it, selected after it was pressed last, highlighted under the
// pointer, normal otherwise. Every change of state (and the first state after each enabling) goes through
// DoStateTransition, which tints the target graphic; controls of the game extend it.
class Selectable : public UiComponent {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    bool IsInteractable() const;
    SelectionState CurrentState() const;
    bool IsPressed() const { return pressed; }
    bool IsSelected() const { return selected; }

    bool WantsPointer() const override { return true; }
    void OnPointerEnter(const UiPointer&) override;
    void OnPointerExit(const UiPointer&) override;
    void OnPointerDown(const UiPointer&) override;
    void OnPointerUp(const UiPointer&) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(UiContext&) override { RefreshState(); }

    // Called by the event system when another control takes the selection, or this one does.
    virtual void SetSelected(bool value);
    // Runs the transition when the state differs from the last one shown.
    void RefreshState();

protected:
    virtual void DoStateTransition(SelectionState state);

private:
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
    std::optional<SelectionState> shownState;
};

}  // namespace bw::engine
