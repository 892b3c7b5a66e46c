/*
 * Draws every number from one shared 64-bit Mersenne Twister, so each draw changes what all later
 * callers get.
 */
#include "engine/core/Random.h"

namespace bw::engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

float Random::Value() {
    // 2^24 + 1 equally likely steps from 0 to 1 inclusive: every float step of [0, 1) plus 1 itself.
    constexpr uint32_t steps = 1u << 24;
    // Both bounds are inclusive, so a pick of 0 gives 0.0 and 16777216 gives exactly 1.0.
    std::uniform_int_distribution<uint32_t> pick(0, steps);
    return static_cast<float>(pick(Engine())) / static_cast<float>(steps);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Range(0, 3) asks the inclusive distribution for 0 to 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(Engine());
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace bw::engine
