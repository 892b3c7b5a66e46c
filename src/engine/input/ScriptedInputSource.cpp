/*
 * Queues written events as frames and hands out one frame per poll. The builder methods return the
 * source itself, so calls can be chained, and Tap, Drag and Wheel close their own frames.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <utility>

namespace bw::engine {

ScriptedInputSource& ScriptedInputSource::Add(InputEvent event) {
    current.push_back(event);
    return *this;
}

ScriptedInputSource& ScriptedInputSource::NextFrame() {
    // With nothing written, this queues an empty frame, which makes one poll without events.
    frames.push_back(std::move(current));
    current.clear();
    return *this;
}

ScriptedInputSource& ScriptedInputSource::Tap(glm::vec2 position, int taps) {
    Move(position);
    Add({InputEvent::Kind::MouseDown, position, 0, Key::Other, taps}).NextFrame();
    return Add({InputEvent::Kind::MouseUp, position, 0, Key::Other, taps}).NextFrame();
}

ScriptedInputSource& ScriptedInputSource::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    steps = std::max(steps, 1);
    Move(from).Press(from).NextFrame();
    for (int i = 1; i <= steps; ++i) {
        // From 0 to 100 in 4 steps gives 25, 50, 75 and 100; with the press and release frames,
        // that is 6 polls.
        Move(from + (to - from) * (static_cast<float>(i) / steps)).NextFrame();
    }
    return Release(to).NextFrame();
}

ScriptedInputSource& ScriptedInputSource::Wheel(float notches, glm::vec2 position) {
    return Add({InputEvent::Kind::Wheel, position, notches}).NextFrame();
}

ScriptedInputSource& ScriptedInputSource::Type(std::string text) {
    InputEvent typed{InputEvent::Kind::TextInput};
    typed.text = std::move(text);
    return Add(std::move(typed));
}

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    // Closes a frame left open, so events from Type or KeyDown arrive without a NextFrame call.
    if (!current.empty()) NextFrame();
    if (frames.empty()) return;
    events.insert(events.end(), frames.front().begin(), frames.front().end());
    frames.pop_front();
}

}  // namespace bw::engine
