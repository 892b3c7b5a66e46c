/*
 * Feeds the toggle's state changes, and clicks made while it is active but not interactable, into
 * its events before or after the toolkit's own handling.
 */
#include "ui/controls/TogglePlus.h"

#include "engine/ui/UiNode.h"

namespace bw {

engine::RectTransform& TogglePlus::Rect() const {
    return Node().Rect();
}

void TogglePlus::OnEnable() {
    events.Reset();
    Toggle::OnEnable();
}

void TogglePlus::OnPointerClick(const engine::UiPointer& pointer) {
    Toggle::OnPointerClick(pointer);
    if (IsActiveAndEnabled() && !IsInteractable()) events.ClickNonInteractable(Node().Name());
}

void TogglePlus::DoStateTransition(engine::SelectionState state) {
    // Reported ahead of the base's own transition.
    events.Report(state, Node().Name());
    Toggle::DoStateTransition(state);
}

}  // namespace bw
