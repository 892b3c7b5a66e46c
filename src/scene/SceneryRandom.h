#pragma once

namespace bw {

// The random draws of scenery (the trees' sway, the characters' wandering), from a generator of their own
// with a fixed seed: decoration never moves the draws of the clinic's simulation, which share the engine's
// generator.
class SceneryRandom {
public:
    // A float uniform in [min, max].
    static float Range(float min, float max);
    // An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
};

}  // namespace bw
