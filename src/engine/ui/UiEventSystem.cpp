/*
 * Turns input events into calls on UI components and remembers their targets from one event to the
 * next. A press fills the pressed and potential drag targets; the start of a drag may take the
 * press away; the release moves what is left of it to the released target, which the click then
 * uses up. The release must therefore arrive before its click, or the click finds no target.
 * Selection outlives the gesture and decides where text and keys go.
 */
#include "engine/ui/UiEventSystem.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {
namespace {

// Climbs from the hit node to the root. On one node the component order decides, and a disabled
// component is passed over in favour of the next one that wants the event.
UiComponent* HandlerAbove(UiNode* node, bool drag) {
    for (; node; node = node->Parent()) {
        for (const auto& c : node->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (drag ? c->WantsDrag() : c->WantsPointer()) return c.get();
        }
    }
    return nullptr;
}

// A handler's failure must not break the pointer for the rest of the UI.
template <class F>
void Call(UiComponent* target, F&& f) {
    // A held target whose node has died arrives here as null and is skipped.
    if (!target) return;
    try {
        f(*target);
    } catch (...) {
        Log::Exception(std::current_exception(), target->Node().Name());
    }
}

}  // namespace

// The handlers capture this, so the object must stay in place while its subscriptions are
// connected.
UiEventSystem::UiEventSystem(UiRoot& root, Input& input) : root(root) {
    subscriptions.push_back(input.OnPointerDown.Connect([this](const PointerEvent& e) { Down(e); }));
    subscriptions.push_back(input.OnPointerMove.Connect([this](const PointerEvent& e) { Move(e); }));
    subscriptions.push_back(input.OnBeginDrag.Connect([this](const PointerEvent& e) { BeginDrag(e); }));
    subscriptions.push_back(input.OnDrag.Connect([this](const PointerEvent& e) { Drag(e); }));
    subscriptions.push_back(input.OnEndDrag.Connect([this](const PointerEvent& e) { EndDrag(e); }));
    subscriptions.push_back(input.OnPointerUp.Connect([this](const PointerEvent& e) { Up(e); }));
    subscriptions.push_back(input.OnClick.Connect([this](const PointerEvent& e) { Click(e); }));
    subscriptions.push_back(input.OnTextInput.Connect([this](const std::string& typed) {
        if (InputField* field = FocusedField()) field->OnTextInput(typed);
    }));
    subscriptions.push_back(input.OnAnyKey.Connect([this](Key key) {
        if (InputField* field = FocusedField()) field->OnKeyDown(key);
    }));
}

UiEventSystem::Target UiEventSystem::Hold(UiComponent* component) {
    return component ? Target{component, component->Node().Life()} : Target{};
}

// Only the front hit is followed: if nothing at or above it wants the event, the result is null,
// even when a graphic behind it has a handler.
UiComponent* UiEventSystem::PointerTargetAt(glm::vec2 screenPoint, bool drag) {
    const auto hits = root.RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    return HandlerAbove(&hits.front()->Node(), drag);
}

// A field can stay selected after losing the keyboard, so the selection alone is not enough.
InputField* UiEventSystem::FocusedField() const {
    auto* field = dynamic_cast<InputField*>(selected.Get());
    return field && field->IsFocused() ? field : nullptr;
}

Selectable* UiEventSystem::CurrentSelection() const {
    return dynamic_cast<Selectable*>(selected.Get());
}

// Gives positions and movements in the target's canvas units with y up. At scale 2 and height 720,
// position (200, 620) becomes (100, 50) and a delta of (10, -4) becomes (5, 2). Without a target
// the scale is 1.
UiPointer UiEventSystem::MakePointer(const PointerEvent& e, const UiComponent* target) const {
    const float scale = target ? root.ScaleOf(target->Node()) : 1.0f;
    const float height = static_cast<float>(root.Screen().Size().y);
    return UiPointer{e.position,
                     {e.position.x / scale, (height - e.position.y) / scale},
                     {e.delta.x / scale, -e.delta.y / scale},
                     e.tapCount};
}

void UiEventSystem::Down(const PointerEvent& e) {
    // Both targets are looked up before any handler runs, since a handler may change the tree
    // under the pointer.
    pressed = Hold(PointerTargetAt(e.position));
    potentialDrag = Hold(PointerTargetAt(e.position, true));
    Call(pressed.Get(), [&](UiComponent& c) { c.OnPointerDown(MakePointer(e, &c)); });
    // The target is asked for again after its handler: a control destroyed by its own press is
    // null here and is not selected.
    auto* selectable = dynamic_cast<Selectable*>(pressed.Get());
    // A press beside the text field that has the keyboard ends its editing.
    if (InputField* field = FocusedField(); field && field != selectable) {
        field->SetSelected(false);
        selected = {};
    }
    // A press on something not selectable leaves an ordinary selection alone. If a text field was
    // let go just above, the selection is already empty, so it is not deselected twice.
    if (selectable && selected.Get() != selectable) {
        if (auto* previous = CurrentSelection()) previous->SetSelected(false);
        selected = pressed;
        selectable->SetSelected(true);
    }
}

void UiEventSystem::Move(const PointerEvent& e) {
    UiComponent* now = PointerTargetAt(e.position);
    // Enter and exit come only when the target changes, not on each move within it.
    if (now == hovered.Get()) return;
    Call(hovered.Get(), [&](UiComponent& c) { c.OnPointerExit(MakePointer(e, &c)); });
    hovered = Hold(now);
    Call(now, [&](UiComponent& c) { c.OnPointerEnter(MakePointer(e, &c)); });
}

void UiEventSystem::BeginDrag(const PointerEvent& e) {
    dragging = potentialDrag;
    UiComponent* target = dragging.Get();
    if (!target) return;
    // The drag belongs to the scroll view now: the button under the finger is let go without a click.
    if (UiComponent* press = pressed.Get(); press && press != target) {
        Call(press, [&](UiComponent& c) { c.OnPointerUp(MakePointer(e, &c)); });
        pressed = {};
    }
    Call(target, [&](UiComponent& c) { c.OnBeginDrag(MakePointer(e, &c)); });
}

void UiEventSystem::Drag(const PointerEvent& e) {
    Call(dragging.Get(), [&](UiComponent& c) { c.OnDrag(MakePointer(e, &c)); });
}

void UiEventSystem::EndDrag(const PointerEvent& e) {
    Call(dragging.Get(), [&](UiComponent& c) { c.OnEndDrag(MakePointer(e, &c)); });
    dragging = {};
}

void UiEventSystem::Up(const PointerEvent& e) {
    // Overwritten on each release, even with an empty target, so an older press cannot receive a
    // later click.
    released = pressed;
    pressed = {};
    potentialDrag = {};
    Call(released.Get(), [&](UiComponent& c) { c.OnPointerUp(MakePointer(e, &c)); });
}

void UiEventSystem::Click(const PointerEvent& e) {
    UiComponent* target = released.Get();
    // Cleared before the handler runs, so one release yields at most one click.
    released = {};
    // A click counts only where it began: on the same control.
    if (!target || PointerTargetAt(e.position) != target) return;
    Call(target, [&](UiComponent& c) { c.OnPointerClick(MakePointer(e, &c)); });
}

}  // namespace bw::engine
