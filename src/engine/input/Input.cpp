/*
 * Each Update drains the source into one reused buffer and passes the events in order to Handle,
 * which keeps the press and drag state and raises the signals before it returns. Focus, pause,
 * low-memory and quit events go to the application object, and are dropped when none was given.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace bw::engine {

Input::Input(IInputSource& source, ApplicationEvents* application)
    : source(source), application(application) {}

void Input::Update() {
    buffer.clear();
    // Cleared on each Update, so WasResized holds for one frame.
    resized = false;
    source.Poll(buffer);
    for (const InputEvent& event : buffer) Handle(event);
}

PointerEvent Input::MakeEvent(glm::vec2 at) {
    PointerEvent e{at, pressPosition, at - lastPosition, dragging, tapCount};
    // Building an event moves the reference point for the next delta, so call this once per
    // reported position.
    lastPosition = at;
    return e;
}

void Input::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::MouseDown: {
            // A second press before the release is ignored and keeps the first press point.
            if (pressed) break;
            position = event.position;
            lastPosition = position;
            pressPosition = position;
            pressed = true;
            dragging = false;
            tapCount = std::max(event.clicks, 1);
            OnPointerDown.Raise(MakeEvent(position));
            break;
        }
        case Kind::MouseMove: {
            position = event.position;
            if (pressed && !dragging && glm::distance(position, pressPosition) >= dragThreshold) {
                dragging = true;
                // The drag begins where the press was, so what is dragged does not jump by the threshold.
                PointerEvent begin{pressPosition, pressPosition, {0, 0}, true, tapCount};
                OnBeginDrag.Raise(begin);
                // Makes the first OnDrag cover the whole way: press at (100, 100), move to (106,
                // 108), distance 10, delta (6, 8).
                lastPosition = pressPosition;
            }
            const PointerEvent e = MakeEvent(position);
            OnPointerMove.Raise(e);
            if (dragging) OnDrag.Raise(e);
            break;
        }
        case Kind::MouseUp: {
            if (!pressed) break;
            // A release away from the last known position is played as a move first, so it can
            // still start a drag instead of counting as a click.
            if (event.position != position) Handle({Kind::MouseMove, event.position});
            const PointerEvent e = MakeEvent(position);
            // State is cleared before the signals, so listeners find IsPressed and IsDragging
            // false, while the event still carries the drag flag.
            pressed = false;
            const bool wasDragging = std::exchange(dragging, false);
            if (wasDragging) OnEndDrag.Raise(e);
            OnPointerUp.Raise(e);
            if (!wasDragging) OnClick.Raise(e);
            break;
        }
        case Kind::Wheel:
            // Notches multiply: 2 give 1.21, and -1 gives about 0.91.
            if (event.wheel != 0) OnPinchZoom.Raise(std::pow(WheelZoomStep, event.wheel), event.position);
            break;
        case Kind::KeyDown:
            OnAnyKey.Raise(event.key);
            if (event.key == Key::Escape) OnBack.Raise();
            break;
        case Kind::TextInput:
            if (!event.text.empty()) OnTextInput.Raise(event.text);
            break;
        case Kind::FocusGained:
        case Kind::FocusLost:
            if (application) application->SetFocus(event.kind == Kind::FocusGained);
            break;
        case Kind::Paused:
        case Kind::Resumed:
            if (application) application->SetPaused(event.kind == Kind::Paused);
            break;
        case Kind::LowMemory:
            if (application) application->OnLowMemory.Raise();
            break;
        case Kind::Resized:
            resized = true;
            break;
        case Kind::Quit:
            if (application) application->RequestQuit();
            break;
    }
}

}  // namespace bw::engine
