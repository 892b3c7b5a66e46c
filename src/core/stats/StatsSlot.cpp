/*
 * Clears the saved flags and numbers, ignoring resets of a priority below User.
 */
#include "core/stats/StatsSlot.h"

namespace bw {

void StatsSlot::Reset(DataPriority priority) {
    if (priority < DataPriority::User) return;
    Bools.Clear();
    Numbers.Clear();
}

}  // namespace bw
