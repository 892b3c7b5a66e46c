#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "foundation/ReactiveValue.h"
#include "minigame/DragInput.h"

namespace bw::engine {
class Input;
}

namespace bw::minigame {

// The mini-game's drag, read from the window's pointer once a frame (the left button is the finger): the
// pointer's position while reading is on, whether a drag is active and its direction (`DragInput`). The
// player reads the direction, the stick the position and the activity.
class InputController final : public engine::Component {
public:
    ReactiveValue<bool> IsInputActive{false};
    ReactiveValue<glm::vec2> InputPosition{glm::vec2(0, 0)};
    ReactiveValue<glm::vec2> ChangePosition{glm::vec2(0, 0)};

    IReadOnlyReactive<glm::vec2>& InitedInputPosition() { return InputPosition; }
    glm::vec2 InputVector() const { return drag.InputVector(); }
    glm::vec3 StartVector() const { return drag.StartVector(); }
    bool IsEnable() const { return isEnable; }
    void SetEnableStatus(bool enable) { isEnable = enable; }

    // One frame of the drag for this pointer state; Update feeds it from the window's input.
    void Step(const DragInput::Pointer& pointer);

protected:
    void Update() override;

private:
    DragInput drag;
    bool isEnable = true;
    bool wasPressed = false;
};

}  // namespace bw::minigame
