/*
 * Relays a button's interactability to two scene events between enabling and disabling. The
 * subscription is made before the first Raise, so a change caused by that first event is relayed
 * too. Without a button, neither event runs.
 */
#include "ui/widgets/ButtonInteractableAction.h"

#include "engine/reflect/FieldVisitor.h"
#include "ui/controls/ButtonPlus.h"

namespace bw {

void ButtonInteractableAction::Fields(engine::FieldVisitor& v) {
    v("onInteractable", onInteractable);
    v("onNonInteractable", onNonInteractable);
    v("button", button);
}

void ButtonInteractableAction::OnEnable() {
    ButtonPlus* plus = WidgetPart<ButtonPlus>(*this, button);
    if (!plus) return;
    interactableChanged = plus->OnInteractableChanged().Subscribe([this](bool value) { Raise(value); });
    Raise(plus->IsInteractable());
}

void ButtonInteractableAction::OnDisable() {
    interactableChanged.Reset();
}

void ButtonInteractableAction::Raise(bool isInteractable) const {
    (isInteractable ? onInteractable : onNonInteractable).Invoke(*this);
}

}  // namespace bw
