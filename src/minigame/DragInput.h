#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace bw::minigame {

// The drag of the mini-game, one frame at a time: a drag gives a direction, not a strength. Held, the
// vector from the press point becomes a unit vector once it is longer than one pixel (shorter ones keep
// their raw value); the drag turns active once it is longer than 0.1 pixel, only for a press that began
// while reading was on. A release, and every frame while reading is off, resets it in the same frame.
class DragInput {
public:
    struct Pointer {
        glm::vec2 position{0, 0};
        bool down = false;      // the primary pointer went down this frame
        bool held = false;      // it is held this frame
        bool released = false;  // it was released this frame
    };

    // What one frame leaves: `changed` when the frame set the change vector (a held frame).
    struct Frame {
        bool changed = false;
        glm::vec2 change{0, 0};
    };

    Frame Step(bool enabled, const Pointer& pointer);

    bool IsActive() const { return active; }
    glm::vec3 StartVector() const { return startVector; }
    glm::vec2 InputVector() const { return inputVector; }

private:
    void Reset();

    bool active = false;
    glm::vec3 startVector{0, 0, 0};
    glm::vec2 inputVector{0, 0};
};

}  // namespace bw::minigame
