/*
 * Empties both dictionaries on a reset, unless its priority is negative.
 */
#include "core/StatsSlot.h"

namespace bw {

namespace {
constexpr int32_t userPriority = 0;
}

void StatsSlot::Reset(int32_t priority) {
    if (priority < userPriority) return;
    Bools.Clear();
    Numbers.Clear();
}

}  // namespace bw
