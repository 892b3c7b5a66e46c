#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/locations/LocationId.h"
#include "data/real_events/RealEventId.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"
#include "engine/text/TimeSpan.h"
#include "framework/infos/Info.h"

namespace bw {

// When a real event is on; each kind is served by the schedule controller paired with it.
class IRealEventScheduleInfo : public engine::IReflected {};

// What a real event does while it is on; each kind is served by the mechanic controller paired with it.
class IRealEventMechanicInfo : public engine::IReflected {};

// An event that opens a fixed delay after the player's first launch and lasts a fixed time. The repeat
// count is configuration the schedule does not read: an event runs once per installation.
class RelativeScheduleInfo final : public IRealEventScheduleInfo {
public:
    engine::TimeSpan DelayAfterFirstLaunch() const { return Seconds(delayAfterFirstLaunch); }
    engine::TimeSpan Duration() const { return Seconds(duration); }
    engine::TimeSpan StartRemain() const { return DelayAfterFirstLaunch(); }
    int32_t RepeatsCount() const { return repeat; }

    void Fields(engine::FieldVisitor& v) override {
        v("delayAfterFirstLaunch", delayAfterFirstLaunch);
        v("duration", duration);
        v("repeat", repeat);
    }

private:
    static engine::TimeSpan Seconds(uint64_t seconds);

    uint64_t delayAfterFirstLaunch = 259200;
    uint64_t duration = 259200;
    int32_t repeat = 0;
};

// A special location that the player may enter while the event is on.
class RealEventLocationInfo final : public IRealEventMechanicInfo {
public:
    const LocationId* LocationIdOf() const { return locationId; }

    void Fields(engine::FieldVisitor& v) override { v("locationId", locationId); }

private:
    const LocationId* locationId = nullptr;
};

// One real event: its icon, its schedule and its mechanic.
class RealEventInfo final : public Info<const RealEventId*> {
public:
    const std::string& Icon() const { return icon; }
    const std::shared_ptr<IRealEventScheduleInfo>& ScheduleInfo() const { return scheduleInfo; }
    const std::shared_ptr<IRealEventMechanicInfo>& MechanicInfo() const { return mechanicInfo; }

    void Fields(engine::FieldVisitor& v) {
        Info::Fields(v);
        v("icon", icon);
        v("scheduleInfo", scheduleInfo);
        v("mechanicInfo", mechanicInfo);
    }

private:
    std::string icon;
    std::shared_ptr<IRealEventScheduleInfo> scheduleInfo;
    std::shared_ptr<IRealEventMechanicInfo> mechanicInfo;
};

}  // namespace bw
