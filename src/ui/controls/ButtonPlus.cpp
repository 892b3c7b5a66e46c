/*
 * Sends clicks either to the button's press or to the non-interactable event, and reports state
 * changes before the base button handles them.
 */
#include "ui/controls/ButtonPlus.h"

#include "engine/ui/UiNode.h"

namespace bw {

engine::RectTransform& ButtonPlus::Rect() const {
    return Node().Rect();
}

void ButtonPlus::OnEnable() {
    // Reset first, so that a transition made during Button::OnEnable counts as fresh.
    events.Reset();
    Button::OnEnable();
}

void ButtonPlus::OnPointerClick(const engine::UiPointer&) {
    if (!IsActiveAndEnabled()) return;
    if (IsInteractable()) {
        Press();
    } else {
        events.ClickNonInteractable(Node().Name());
    }
}

void ButtonPlus::DoStateTransition(engine::SelectionState state) {
    events.Report(state, Node().Name());
    Button::DoStateTransition(state);
}

}  // namespace bw
