#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace bw::engine {

// Where the raw events of a frame come from: the window, or a script in tests and headless runs.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends the events that arrived since the last poll.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace bw::engine
