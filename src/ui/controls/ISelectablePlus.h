#pragma once

#include <string_view>

#include "engine/ui/SelectionState.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class RectTransform;
class UiNode;
}  // namespace engine

// What the game's controls report beyond a click: presses, releases and changes of interactability (each
// also as one event with a flag), and taps made while they cannot be used.
class SelectablePlusEvents {
public:
    // The state before the first transition after enabling: none.
    static constexpr int InitialOldState = -1;

    SelectablePlusEvents();
    SelectablePlusEvents(const SelectablePlusEvents&) = delete;
    SelectablePlusEvents& operator=(const SelectablePlusEvents&) = delete;

    Event<> onClickNonInteractable;
    Event<> onPressed;
    Event<> onReleased;
    Event<bool> onPressChanged;
    Event<> onInteractabled;
    Event<> onNonInteractabled;
    Event<bool> onInteractableChanged;
    int oldState = InitialOldState;

    void Reset() { oldState = InitialOldState; }
    // Before the control shows a new state: reports what changed since the last one (everything after a
    // reset). A listener's failure is logged, and the transition goes on.
    void Report(engine::SelectionState state, std::string_view context);
    void ClickNonInteractable(std::string_view context);
};

// A button or toggle of the game's screens.
class ISelectablePlus {
public:
    virtual ~ISelectablePlus() = default;
    virtual engine::UiNode& ControlNode() const = 0;
    virtual engine::RectTransform& Rect() const = 0;
    virtual SelectablePlusEvents& Events() = 0;

    Event<>& OnClickNonInteractable() { return Events().onClickNonInteractable; }
    Event<>& OnPressed() { return Events().onPressed; }
    Event<>& OnReleased() { return Events().onReleased; }
    Event<bool>& OnPressChanged() { return Events().onPressChanged; }
    Event<>& OnInteractabled() { return Events().onInteractabled; }
    Event<>& OnNonInteractabled() { return Events().onNonInteractabled; }
    Event<bool>& OnInteractableChanged() { return Events().onInteractableChanged; }
};

}  // namespace bw
