#pragma once

namespace bw {

// Which additions of an accumulated param its multiplier scales: the negative ones, all, or the
// positive ones.
enum class ParamCharge { Negative = -1, Neutral = 0, Positive = 1 };

}  // namespace bw
