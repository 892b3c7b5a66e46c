/*
 * Compares each reported selection state with the last one and raises events only where it enters
 * or leaves Disabled or Pressed. The flag events come first, and the constructor's listeners pass
 * them on to the events without a flag.
 */
#include "ui/controls/ISelectablePlus.h"

#include "engine/log/Log.h"

namespace bw {
namespace {

template <class F>
void Guarded(std::string_view context, F&& raise) {
    try {
        raise();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), context);
    }
}

}  // namespace

SelectablePlusEvents::SelectablePlusEvents() {
    onPressChanged.AddListener([this](bool pressed) { (pressed ? onPressed : onReleased).Raise(); });
    onInteractableChanged.AddListener(
        [this](bool interactable) { (interactable ? onInteractabled : onNonInteractabled).Raise(); });
}

void SelectablePlusEvents::Report(engine::SelectionState state, std::string_view context) {
    const int now = static_cast<int>(state);
    const int disabled = static_cast<int>(engine::SelectionState::Disabled);
    const int pressed = static_cast<int>(engine::SelectionState::Pressed);
    const bool fresh = oldState == InitialOldState;
    // After a reset both events are raised: a first state that is neither Disabled nor Pressed
    // gives interactable true and pressed false, so onReleased is raised without a press.
    if (fresh || ((oldState == disabled) != (now == disabled))) {
        Guarded(context, [&] { onInteractableChanged.Raise(now != disabled); });
    }
    if (fresh || ((oldState == pressed) != (now == pressed))) {
        Guarded(context, [&] { onPressChanged.Raise(now == pressed); });
    }
    oldState = now;
}

void SelectablePlusEvents::ClickNonInteractable(std::string_view context) {
    Guarded(context, [&] { onClickNonInteractable.Raise(); });
}

}  // namespace bw
