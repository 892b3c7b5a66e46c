#pragma once

#include <cstdint>
#include <string>

#include "data/locations/LocationId.h"
#include "data/schedule/JobCommonInfo.h"
#include "data/schedule/JobId.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// One job in one location's day: its window from TimeBegin to TimeEnd, in whole seconds of the day. A
// window whose end is not after its begin runs over midnight; equal bounds mean all day.
class JobInfo {
public:
    static constexpr int32_t SecondsPerDay = 86400;

    JobInfo() = default;
    JobInfo(const LocationId* location, const JobId* job, engine::TimeSpan timeBegin,
            engine::TimeSpan timeEnd);

    const LocationId* Location() const { return location; }
    const JobId* Id() const { return job; }
    engine::TimeSpan TimeBegin() const { return engine::TimeSpan(0, 0, timeBegin); }
    engine::TimeSpan TimeEnd() const { return engine::TimeSpan(0, 0, timeEnd); }
    // Keep the whole seconds of the duration.
    void SetTimeBegin(engine::TimeSpan time) { timeBegin = WholeSeconds(time); }
    void SetTimeEnd(engine::TimeSpan time) { timeEnd = WholeSeconds(time); }

    // The job's record shared by all locations; none when the schedule has no record of this job.
    const JobCommonInfo* Common() const { return common; }
    void SetCommon(const JobCommonInfo* record) { common = record; }
    // The common record's icon, empty without one.
    std::string Icon() const { return common ? common->icon : std::string(); }

    // Whether the window holds the time of day (whole seconds, taken into one day).
    bool TimeRangeContains(engine::DateTime time) const { return TimeRangeContains(time.TimeOfDay()); }
    bool TimeRangeContains(engine::TimeSpan timeOfDay) const;
    // The window's length: over midnight it runs into the next day, and equal bounds are the whole day.
    engine::TimeSpan Duration() const;
    // How far the time of day lies into the window, 0 to 1; 0 outside a window over midnight.
    float GetProgress(engine::DateTime time) const { return GetProgress(time.TimeOfDay()); }
    float GetProgress(engine::TimeSpan timeOfDay) const;

private:
    static int32_t WholeSeconds(engine::TimeSpan time) {
        return static_cast<int32_t>(time.Ticks() / engine::TimeSpan::TicksPerSecond);
    }
    // The whole seconds of a time of day, in 0..86399.
    static int32_t SecondOfDay(engine::TimeSpan timeOfDay);

    const LocationId* location = nullptr;
    const JobId* job = nullptr;
    int32_t timeBegin = 0;
    int32_t timeEnd = 0;
    const JobCommonInfo* common = nullptr;
};

}  // namespace bw
