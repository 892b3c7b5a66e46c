#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeController.h"
#include "data/real_events/RealEventsInfo.h"
#include "data/real_events/RemoteEventInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"
#include "logic/real_events/RealEventControllers.h"

namespace bw {

// The real events of the run: builds the schedule and mechanic of every configured event (each in a child
// scope of the given container that holds its records) once the clock is synchronized, and checks them
// once a second of game time: an event whose schedule opens becomes active (OnEventStart), one that
// closes is disabled and leaves (OnEventFinish). Nothing is built while the remote switch
// "IsEnabledAllEvents" is off. An event found over at the start is disabled once and never becomes
// active. Main thread only; the container, the records and the clock must outlive it.
class RealEventsController final {
public:
    struct Pair {
        IScheduleController* schedule = nullptr;
        IMechanicController* mechanic = nullptr;
    };
    using Events = std::map<const RealEventId*, Pair>;

    explicit RealEventsController(engine::Container& container);
    ~RealEventsController();
    RealEventsController(const RealEventsController&) = delete;
    RealEventsController& operator=(const RealEventsController&) = delete;

    const Events& AllEvents() const { return allEvents; }
    const Events& ActiveEvents() const { return activeEvents; }
    Event<const RealEventId*>& OnEventStart() { return onEventStart; }
    Event<const RealEventId*>& OnEventFinish() { return onEventFinish; }

private:
    void Initialize();
    bool TryBuild(const RealEventInfo& record);
    // Ends for the run when a listener throws; the failure reaches the tasks' unobserved handler.
    engine::Task<> LoopAsync(engine::CancellationToken token);
    void Check();

    engine::Container& container;
    const RealEventsInfo& info;
    TimeController& time;
    // The events in the order of the records; the maps are keyed by id.
    std::vector<const RealEventId*> order;
    std::vector<std::unique_ptr<engine::Container>> scopes;
    Events allEvents;
    Events activeEvents;
    Event<const RealEventId*> onEventStart;
    Event<const RealEventId*> onEventFinish;
    engine::Subscription onSynchronized;
    std::unique_ptr<engine::CancellationSource> loop;
};

}  // namespace bw
