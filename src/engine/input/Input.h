#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/IInputSource.h"
#include "engine/input/PointerEvent.h"
#include "engine/loop/ApplicationEvents.h"

namespace bw::engine {

// Turns the desktop's raw events into the gestures of a touch screen: the left mouse button is one finger.
// A press that moves farther than the drag threshold becomes a drag; a release without a drag is a click.
// The wheel stands for a pinch (a zoom factor about the pointer), Escape for the back key.
class Input {
public:
    // Pixels a press must move before it counts as a drag.
    static constexpr float DefaultDragThreshold = 10.0f;
    // Zoom factor of one wheel notch.
    static constexpr float WheelZoomStep = 1.1f;

    explicit Input(IInputSource& source, ApplicationEvents* application = nullptr);

    // Reads the source and raises the gestures; call once per frame before the scene updates.
    void Update();

    void SetDragThreshold(float pixels) { dragThreshold = pixels; }
    float DragThreshold() const { return dragThreshold; }
    bool IsPressed() const { return pressed; }
    bool IsDragging() const { return dragging; }
    glm::vec2 PointerPosition() const { return position; }
    // The taps of the current (or last) touch's series: 2 while the second tap of a double tap is down.
    int TapCount() const { return tapCount; }
    bool WasResized() const { return resized; }

    Signal<const PointerEvent&> OnPointerDown;
    Signal<const PointerEvent&> OnPointerMove;  // also while not pressed (hover)
    Signal<const PointerEvent&> OnBeginDrag;
    Signal<const PointerEvent&> OnDrag;
    Signal<const PointerEvent&> OnEndDrag;
    Signal<const PointerEvent&> OnPointerUp;
    Signal<const PointerEvent&> OnClick;
    // factor > 1 zooms in, about the given screen point.
    Signal<float, glm::vec2> OnPinchZoom;
    Signal<> OnBack;
    Signal<Key> OnAnyKey;
    // Text the player typed (UTF-8), for the text field that has the keyboard.
    Signal<const std::string&> OnTextInput;

private:
    void Handle(const InputEvent& event);
    PointerEvent MakeEvent(glm::vec2 at);

    IInputSource& source;
    ApplicationEvents* application;
    std::vector<InputEvent> buffer;
    float dragThreshold = DefaultDragThreshold;
    bool pressed = false;
    bool dragging = false;
    bool resized = false;
    int tapCount = 1;
    glm::vec2 position{0, 0};
    glm::vec2 pressPosition{0, 0};
    glm::vec2 lastPosition{0, 0};
};

}  // namespace bw::engine
