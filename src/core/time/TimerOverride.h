#pragma once

#include <cstdint>

namespace bw {

// How setting a timer combines a new delay with a running timer of the same id.
enum class TimerOverride : int32_t { None = 0, Min = 1, Max = 2, Sum = 3 };

}  // namespace bw
