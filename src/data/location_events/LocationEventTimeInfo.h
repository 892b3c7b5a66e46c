#pragma once

#include <cstdint>

#include "data/schedule/JobId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

class LocationEventsTimeInfo;

// The moment of a daily job at which an event is evaluated. An event at None is never evaluated.
enum class SheduleInterval : int32_t { None = 0, Start = 1, End = 2 };

// When a location event is evaluated: at the daily job it names. An entry of its own enumeration; only
// its kinds are authored.
class LocationEventTimeInfo : public ScriptableEnum<LocationEventsTimeInfo, LocationEventTimeInfo>::Entry {
public:
    const bw::JobId* JobId() const { return jobId; }
    // Whether the event is evaluated at this moment of its job.
    virtual bool Matches(SheduleInterval moment) const = 0;

    void Fields(engine::FieldVisitor& v) override { v("jobId", jobId); }

private:
    const bw::JobId* jobId = nullptr;
};

// Evaluated only at one moment of the job.
class LocationEventScheduleTime final : public LocationEventTimeInfo {
public:
    bw::SheduleInterval SheduleInterval() const { return sheduleInterval; }
    bool Matches(bw::SheduleInterval moment) const override { return sheduleInterval == moment; }

    void Fields(engine::FieldVisitor& v) override {
        LocationEventTimeInfo::Fields(v);
        v("sheduleInterval", sheduleInterval);
    }

private:
    bw::SheduleInterval sheduleInterval = bw::SheduleInterval::None;
};

// Evaluated at both the start and the end of the job; its time is configuration that nothing reads.
class LocationEventConcreteTime final : public LocationEventTimeInfo {
public:
    uint32_t Time() const { return time; }
    bool Matches(SheduleInterval) const override { return true; }

    void Fields(engine::FieldVisitor& v) override {
        LocationEventTimeInfo::Fields(v);
        v("time", time);
    }

private:
    uint32_t time = 0;
};

// The enumeration of every time record.
class LocationEventsTimeInfo : public ScriptableEnum<LocationEventsTimeInfo, LocationEventTimeInfo> {};

}  // namespace bw
