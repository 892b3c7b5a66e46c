#pragma once

#include <cstdint>
#include <random>

namespace bw::engine {

// The shared random generator. Reproducible for a seed, so tests and replays can fix one.
class Random {
public:
    // A float uniform in [0, 1], both ends included.
    static float Value();
    // An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // An integer in [min, max], both ends included.
    static int RangeInclusive(int min, int max);
    // A float uniform in [min, max], both ends included.
    static float Range(float min, float max);
    static void Seed(uint64_t seed);

    static std::mt19937_64& Engine();
};

}  // namespace bw::engine
