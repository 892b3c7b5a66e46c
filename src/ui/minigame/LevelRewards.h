#pragma once

#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace bw {

class ParamAccumulator;

namespace minigame {

// The sums behind the level screens: the clinic's income figure ("profit") and the rewards derived from it.
class LevelRewards {
public:
    // The generator's additions of the sources whose key is listed, from 0, in double.
    static double SumOf(const ParamAccumulator& generator, const std::vector<std::string>& keys);
    // ceil(units + (wards + base income)), computed in double.
    static float Profit(const ParamAccumulator& generator, const std::vector<std::string>& unitKeys,
                        const std::vector<std::string>& wardKeys, double baseIncome);
    // A level's soft reward: ceil(profit × coefficient), in float.
    static double SoftReward(float profit, float coefficient);
    // "<color=#RRGGBB>completed</color>/levels", the colour's channels as upper-case hexadecimal digits.
    static std::string Progress(const engine::Color& completeColor, int completed, int levels);
};

}  // namespace minigame
}  // namespace bw
