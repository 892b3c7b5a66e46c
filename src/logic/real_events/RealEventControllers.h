#pragma once

#include "data/real_events/RealEventInfo.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/log/Log.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/ClassName.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/ReactiveValue.h"
#include "framework/managers/CoupleFactory.h"

namespace bw {

// Says when one real event is on. Made by the container of the event's scope, which holds its record.
class IScheduleController : public engine::IDisposable {
public:
    virtual const IRealEventScheduleInfo* Info() const = 0;
    // The time until the start, and until the end, as of the last UpdateTime.
    virtual IReadOnlyReactive<engine::TimeSpan>& StartTime() = 0;
    virtual IReadOnlyReactive<engine::TimeSpan>& EndTime() = 0;
    virtual engine::DateTime StartDate() const = 0;
    virtual engine::DateTime EndDate() const = 0;
    virtual engine::TimeSpan TimeToStart() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual void UpdateTime() = 0;
};

// Does what one real event does while it is on. Made by the container of the event's scope.
class IMechanicController : public engine::IDisposable {
public:
    virtual const IRealEventMechanicInfo* Info() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Activated() = 0;
    virtual bool IsActivated() const = 0;
    virtual void Enabled() = 0;
    virtual void Disabled() = 0;
};

namespace realevents {

// The record of kind TInfo that `container` holds as TBase; none, logged with TController's name, when
// the held record is of another kind.
template <class TBase, class TInfo, class TController>
const TInfo* CastInfo(engine::Container& container) {
    const auto* info = dynamic_cast<const TInfo*>(&container.Resolve<TBase>());
    if (!info) engine::Log::Error(FullClassName<TController>() + " cast info error");
    return info;
}

}  // namespace realevents

// The base of a schedule kind over its record kind TInfo; TController is the deriving kind itself.
template <class TInfo, class TController>
class RealEventScheduleController : public IScheduleController {
public:
    explicit RealEventScheduleController(engine::Container& container)
        : info(realevents::CastInfo<IRealEventScheduleInfo, TInfo, TController>(container)) {}

    const IRealEventScheduleInfo* Info() const override { return info; }
    IReadOnlyReactive<engine::TimeSpan>& StartTime() override { return startTime; }
    IReadOnlyReactive<engine::TimeSpan>& EndTime() override { return endTime; }
    void Dispose() override { info = nullptr; }
    // Moves the schedule by `span`, for kinds that follow a shifted clock.
    virtual void SetOffsetTime(engine::TimeSpan span) { offsetTime = offsetTime + span; }

    // Pairs TInfo with TController in the couple table of schedules.
    static void Register() {
        CoupleFactory<IRealEventScheduleInfo, IScheduleController>::template Register<TInfo, TController>();
    }

protected:
    const TInfo* ScheduleInfo() const { return info; }
    engine::TimeSpan OffsetTime() const { return offsetTime; }

    ReactiveValue<engine::TimeSpan> startTime{engine::TimeSpan()};
    ReactiveValue<engine::TimeSpan> endTime{engine::TimeSpan()};

private:
    const TInfo* info;
    engine::TimeSpan offsetTime;
};

// The base of a mechanic kind over its record kind TInfo; TController is the deriving kind itself.
template <class TInfo, class TController>
class RealEventMechanicController : public IMechanicController {
public:
    explicit RealEventMechanicController(engine::Container& container)
        : info(realevents::CastInfo<IRealEventMechanicInfo, TInfo, TController>(container)) {}

    const IRealEventMechanicInfo* Info() const override { return info; }
    void Dispose() override { info = nullptr; }

    // Pairs TInfo with TController in the couple table of mechanics.
    static void Register() {
        CoupleFactory<IRealEventMechanicInfo, IMechanicController>::template Register<TInfo, TController>();
    }

protected:
    const TInfo* MechanicInfo() const { return info; }

private:
    const TInfo* info;
};

}  // namespace bw
