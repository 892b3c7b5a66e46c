#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "engine/objects/Lifetime.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiRoot.h"

namespace bw::engine {

class InputField;
class Selectable;

// Routes the pointer to the UI: the front graphic under the pointer decides, and the nearest component
// at or above it that wants the event receives it (pointer handlers for press, release and click, drag
// handlers for drags). A drag taken by a drag handler cancels the press of a control under it. A pressed
// control becomes the selected one; typed text goes to the selected text field while it has the keyboard.
// Targets are held with their node's life, so a control destroyed during a gesture is never called again.
class UiEventSystem {
public:
    UiEventSystem(UiRoot& root, Input& input);
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // The component that would receive a press at this screen point, if any.
    UiComponent* PointerTargetAt(glm::vec2 screenPoint, bool drag = false);
    Selectable* CurrentSelection() const;
    // The selected text field while it has the keyboard: typed text and keys go to it.
    InputField* FocusedField() const;

private:
    struct Target {
        UiComponent* component = nullptr;
        LifetimeRef life;
        UiComponent* Get() const { return component && life.IsAlive() ? component : nullptr; }
    };
    static Target Hold(UiComponent* component);
    UiPointer MakePointer(const PointerEvent& e, const UiComponent* target) const;
    void Down(const PointerEvent& e);
    void Move(const PointerEvent& e);
    void BeginDrag(const PointerEvent& e);
    void Drag(const PointerEvent& e);
    void EndDrag(const PointerEvent& e);
    void Up(const PointerEvent& e);
    void Click(const PointerEvent& e);

    UiRoot& root;
    Target pressed;
    Target released;  // the press target, kept from the release for the click that follows it
    Target dragging;
    Target potentialDrag;
    Target hovered;
    Target selected;
    std::vector<Subscription> subscriptions;
};

}  // namespace bw::engine
