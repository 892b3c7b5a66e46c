/*
 * Turns the pointer's state into a drag vector measured from the press point, which is kept
 * between frames.
 */
#include "minigame/DragInput.h"

#include <glm/geometric.hpp>

namespace bw::minigame {

DragInput::Frame DragInput::Step(bool enabled, const Pointer& pointer) {
    Frame frame;
    if (!enabled) {
        Reset();
        return frame;
    }
    if (pointer.down) startVector = glm::vec3(pointer.position, 0);
    if (pointer.held) {
        inputVector = pointer.position - glm::vec2(startVector);
        const float length = glm::length(inputVector);
        // A drag of (3, 4) has length 5 and becomes (0.6, 0.8).
        if (length > 1) inputVector /= length;
        if (startVector != glm::vec3(0, 0, 0) && !active && glm::length(inputVector) > 0.1f) active = true;
        frame.changed = true;
        frame.change = inputVector;
    }
    // Resetting after the frame is filled lets a frame both held and released still report its
    // change.
    if (pointer.released) Reset();
    return frame;
}

void DragInput::Reset() {
    active = false;
    startVector = glm::vec3(0, 0, 0);
    inputVector = glm::vec2(0, 0);
}

}  // namespace bw::minigame
