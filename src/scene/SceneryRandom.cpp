/*
 * Float and integer ranges share one generator, built on first use, so a draw from either advances
 * the other.
 */
#include "scene/SceneryRandom.h"

#include <random>

namespace bw {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(20260101);
    return generator;
}

}  // namespace

float SceneryRandom::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min instead of reaching the
    // distribution.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

int SceneryRandom::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper bound, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

}  // namespace bw
