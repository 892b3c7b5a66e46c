#include "data/real_events/RealEventInfo.h"

#include <algorithm>
#include <limits>

namespace bw {

engine::TimeSpan RelativeScheduleInfo::Seconds(uint64_t seconds) {
    // Longer than the clock can count is as long as it can count.
    constexpr uint64_t MaxSeconds =
        static_cast<uint64_t>(std::numeric_limits<int64_t>::max() / engine::TimeSpan::TicksPerSecond);
    return engine::TimeSpan(static_cast<int64_t>(std::min(seconds, MaxSeconds)) *
                            engine::TimeSpan::TicksPerSecond);
}

}  // namespace bw
