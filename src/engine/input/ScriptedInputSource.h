#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/input/IInputSource.h"

namespace bw::engine {

// Input written by a test or a headless run. Events are grouped into frames: each poll delivers the next
// frame's events, so a drag spread over several frames arrives one step per frame.
class ScriptedInputSource final : public IInputSource {
public:
    // Adds an event to the frame being written.
    ScriptedInputSource& Add(InputEvent event);
    // Closes the frame being written: what follows arrives one poll later.
    ScriptedInputSource& NextFrame();

    ScriptedInputSource& Press(glm::vec2 position) { return Add({InputEvent::Kind::MouseDown, position}); }
    ScriptedInputSource& Move(glm::vec2 position) { return Add({InputEvent::Kind::MouseMove, position}); }
    ScriptedInputSource& Release(glm::vec2 position) { return Add({InputEvent::Kind::MouseUp, position}); }
    // Press and release at one point, in two frames; `taps` is the tap's place in a quick series (2: the
    // second tap of a double tap).
    ScriptedInputSource& Tap(glm::vec2 position, int taps = 1);
    // Press at from, move to `to` in `steps` frames, release there.
    ScriptedInputSource& Drag(glm::vec2 from, glm::vec2 to, int steps = 4);
    ScriptedInputSource& Wheel(float notches, glm::vec2 position);
    ScriptedInputSource& KeyDown(Key key) { return Add({InputEvent::Kind::KeyDown, {}, 0, key}); }
    // Characters typed at once (UTF-8), as the system's text input delivers them.
    ScriptedInputSource& Type(std::string text);

    bool IsEmpty() const { return frames.empty() && current.empty(); }
    void Poll(std::vector<InputEvent>& events) override;

private:
    std::deque<std::vector<InputEvent>> frames;
    std::vector<InputEvent> current;
};

}  // namespace bw::engine
