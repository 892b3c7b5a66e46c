/*
 * Derives one visible state from the interactable flags and the pointer and selection flags, and
 * runs a transition only when that state changes. Event handlers set a flag and call RefreshState;
 * Update calls it too, which catches changes made directly to interactable or in a group above.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/UiNode.h"

namespace bw::engine {

bool Selectable::IsInteractable() const {
    return interactable && Node().GroupsInteractable();
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The order is the priority: a held control that is also selected and hovered shows Pressed.
    if (pressed) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(const UiPointer&) {
    hovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const UiPointer&) {
    hovered = false;
    RefreshState();
}

void Selectable::OnPointerDown(const UiPointer&) {
    pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(const UiPointer&) {
    pressed = false;
    RefreshState();
}

void Selectable::OnEnable() {
    // An empty shownState equals no state, so the next refresh while active runs a transition,
    // even to Normal.
    shownState.reset();
    RefreshState();
}

void Selectable::OnDisable() {
    hovered = pressed = selected = false;
    shownState.reset();
}

void Selectable::SetSelected(bool value) {
    selected = value;
    RefreshState();
}

void Selectable::RefreshState() {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentState();
    if (shownState == state) return;
    shownState = state;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state) {
    if (targetGraphic) targetGraphic->SetTint(colors.For(state));
}

}  // namespace bw::engine
