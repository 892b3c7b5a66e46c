/*
 * Sums chosen contributions of an accumulator, rounds income and rewards up to whole numbers and
 * formats a coloured progress label, all in static functions that keep no state.
 */
#include "ui/minigame/LevelRewards.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/params/ParamAccumulator.h"

namespace bw::minigame {
namespace {

int Channel(float value) {
    // Clamping first keeps the result within 0 to 255, so each channel prints as two digits and
    // fits the buffer in Progress; 0.5 gives 127.5, rounded to 128, printed as 80.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

double LevelRewards::SumOf(const ParamAccumulator& generator, const std::vector<std::string>& keys) {
    double sum = 0;
    // The outer walk is over the additions, so a key listed twice still counts an addition once,
    // and an empty key list gives 0.
    for (const ParamAccumulator::Contribution& addition : generator.Additions()) {
        if (std::find(keys.begin(), keys.end(), addition.source) != keys.end()) sum += addition.value;
    }
    return sum;
}

float LevelRewards::Profit(const ParamAccumulator& generator, const std::vector<std::string>& unitKeys,
                           const std::vector<std::string>& wardKeys, double baseIncome) {
    return static_cast<float>(
        std::ceil(SumOf(generator, unitKeys) + (SumOf(generator, wardKeys) + baseIncome)));
}

double LevelRewards::SoftReward(float profit, float coefficient) {
    return static_cast<double>(std::ceil(profit * coefficient));
}

std::string LevelRewards::Progress(const engine::Color& completeColor, int completed, int levels) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(completeColor.r), Channel(completeColor.g),
                  Channel(completeColor.b));
    return "<color=#" + std::string(hex) + ">" + std::to_string(completed) + "</color>/" +
           std::to_string(levels);
}

}  // namespace bw::minigame
