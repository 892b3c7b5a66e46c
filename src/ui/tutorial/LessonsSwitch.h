#pragma once

namespace bw {

// A world service: whether the tutorial's lessons run in this world. The game's host provides it (on in a
// window, off headless unless its options ask for lessons); a world without it runs no lesson.
struct LessonsSwitch {
    bool on = false;
};

}  // namespace bw
