/*
 * Places a time of day in a job's window by reducing it to a second of one day and, where the end
 * is not after the begin, moving one bound by a day.
 */
#include "data/schedule/JobInfo.h"

namespace bw {

JobInfo::JobInfo(const LocationId* location, const JobId* job, engine::TimeSpan timeBegin,
                 engine::TimeSpan timeEnd)
    : location(location), job(job), timeBegin(WholeSeconds(timeBegin)), timeEnd(WholeSeconds(timeEnd)) {}

int32_t JobInfo::SecondOfDay(engine::TimeSpan timeOfDay) {
    const int64_t seconds = timeOfDay.Ticks() / engine::TimeSpan::TicksPerSecond % SecondsPerDay;
    // The C++ remainder keeps the sign, so -1 second stays -1 and becomes 86399 here.
    return static_cast<int32_t>(seconds < 0 ? seconds + SecondsPerDay : seconds);
}

bool JobInfo::TimeRangeContains(engine::TimeSpan timeOfDay) const {
    const int32_t t = SecondOfDay(timeOfDay);
    if (timeBegin < timeEnd) return timeBegin <= t && t < timeEnd;
    // A window from 22:00 to 06:00 holds 23:00 by the first test and 05:00 by the second.
    return t >= timeBegin || t < timeEnd;
}

engine::TimeSpan JobInfo::Duration() const {
    const int32_t seconds = timeBegin < timeEnd ? timeEnd - timeBegin : timeEnd + SecondsPerDay - timeBegin;
    return engine::TimeSpan(0, 0, seconds);
}

float JobInfo::GetProgress(engine::TimeSpan timeOfDay) const {
    const int32_t t = SecondOfDay(timeOfDay);
    int32_t start = timeBegin;
    int32_t end = timeEnd;
    if (timeBegin >= timeEnd) {
        if (t < timeBegin && t >= timeEnd) return 0;
        if (t < timeBegin) {
            // After midnight the window began yesterday: for 22:00 to 06:00 at 02:00, start is
            // -7200 and progress is 14400 / 28800 = 0.5.
            start = timeBegin - SecondsPerDay;
        } else {
            end = timeEnd + SecondsPerDay;
        }
    }
    if (start == end) return 0;
    const float progress = static_cast<float>(t - start) / static_cast<float>(end - start);
    return progress < 0 ? 0 : (progress > 1 ? 1 : progress);
}

}  // namespace bw
