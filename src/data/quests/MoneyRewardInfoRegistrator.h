#pragma once

namespace bw {

// The money rewards that the quest table can name: "Soft" (soft money, a number) and "Hard" (crystals,
// a whole number), each from the argument "0".
class MoneyRewardInfoRegistrator {
public:
    static void Register();
};

}  // namespace bw
