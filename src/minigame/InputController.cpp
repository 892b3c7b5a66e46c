/*
 * Turns the pressed state polled each frame into press, hold and release flags, steps the drag
 * with them and publishes what came out as reactive values.
 */
#include "minigame/InputController.h"

#include "engine/input/Input.h"
#include "engine/objects/World.h"

namespace bw::minigame {

void InputController::Step(const DragInput::Pointer& pointer) {
    // Published before the activity, so a listener of IsInputActive already reads this frame's
    // point, as JoystickView does to place its base.
    if (isEnable) InputPosition.SetValue(pointer.position);
    const DragInput::Frame frame = drag.Step(isEnable, pointer);
    // Active before the frame's vector is published, inactive after it: a listener of either sees both.
    if (drag.IsActive() && !IsInputActive.Value()) IsInputActive.SetValue(true);
    if (frame.changed) ChangePosition.SetValue(frame.change);
    if (!drag.IsActive() && IsInputActive.Value()) IsInputActive.SetValue(false);
}

void InputController::Update() {
    engine::Input* input = GetWorld().Services().Find<engine::Input>();
    if (!input) return;
    const bool pressed = input->IsPressed();
    DragInput::Pointer pointer;
    pointer.position = input->PointerPosition();
    // Pressed states off, on, on, off give down in the second frame, held in the second and third,
    // released in the fourth.
    pointer.down = pressed && !wasPressed;
    pointer.held = pressed;
    pointer.released = !pressed && wasPressed;
    wasPressed = pressed;
    Step(pointer);
}

}  // namespace bw::minigame
