#include "ui/modals/InputController.h"

#include "engine/input/Input.h"

namespace bw {

InputController::InputController(engine::Input& input)
    : backKey(input.OnBack.Connect([this] { pressed = true; })) {}

void InputController::Tick() {
    // Presses within one frame count once, as a key that went down in this frame.
    if (!pressed) return;
    pressed = false;
    onBack.Raise();
}

}  // namespace bw
