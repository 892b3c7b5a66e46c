#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace bw::engine {

// Keys the game tells apart; every other key arrives as Other.
enum class Key { Escape, Space, Other, Backspace, Return };

// One raw event of the desktop, positions in output pixels (y down).
struct InputEvent {
    enum class Kind {
        MouseDown,
        MouseMove,
        MouseUp,
        Wheel,
        KeyDown,
        TextInput,  // typed text, while a text field has the keyboard
        FocusGained,
        FocusLost,
        Paused,  // the window was minimised: the desktop's "sent to the background"
        Resumed,
        LowMemory,
        Resized,
        Quit
    };
    Kind kind = Kind::MouseMove;
    glm::vec2 position{0, 0};
    float wheel = 0;  // notches, positive away from the user
    Key key = Key::Other;
    // A press or release: the how-manieth quick click at about one place this is (1 for a single click).
    int clicks = 1;
    // TextInput: the typed characters, UTF-8.
    std::string text{};
};

}  // namespace bw::engine
