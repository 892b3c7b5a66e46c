/*
 * Builds a schedule and a mechanic from each complete record, then polls the schedules in a
 * coroutine. The raw pointers in both maps belong to the child containers kept in `scopes`. Check
 * compares what a schedule says now with membership in activeEvents, and a difference between the
 * two is what raises a start or a finish.
 */
#include "logic/real_events/RealEventsController.h"

#include <typeindex>

#include "engine/reflect/DemangledName.h"
#include "engine/tasks/Await.h"

namespace bw {
namespace {

// Holds `record` under `Base` and under its own kind, which its controller may ask for.
template <class Base>
void RegisterRecord(engine::ContainerBuilder& builder, const std::shared_ptr<Base>& record) {
    builder.RegisterInstance(record).template As<Base>();
    // typeid looks through the pointer to the record's real kind, so `record` must not be null;
    // TryBuild checks both records first.
    builder.RegisterInstance(std::type_index(typeid(*record)), engine::DemangledName(typeid(*record)),
                             record);
}

}  // namespace

RealEventsController::RealEventsController(engine::Container& container)
    : container(container),
      info(container.Resolve<RealEventsInfo>()),
      time(container.Resolve<TimeController>()) {
    if (!container.Resolve<RemoteEventInfo>().GeneralEventsParameters().IsEnabledAllEvents()) return;
    if (time.IsSynchronized()) {
        Initialize();
        return;
    }
    onSynchronized = time.OnSynchronized().Subscribe([this](const engine::DateTime&) {
        // Dropped before building, so that a later synchronization does not build the events a
        // second time.
        onSynchronized.Reset();
        Initialize();
    });
}

// `loop` is none when Initialize never ran. Otherwise it must be cancelled, as the coroutine works
// on this object's members.
RealEventsController::~RealEventsController() {
    // The events' scopes end with the container's children and take their controllers with them.
    if (loop) loop->Cancel();
}

void RealEventsController::Initialize() {
    for (const RealEventInfo* record : info.NamedInfosInOrder()) TryBuild(*record);
    loop = std::make_unique<engine::CancellationSource>();
    LoopAsync(loop->Token()).Forget();
}

bool RealEventsController::TryBuild(const RealEventInfo& record) {
    if (!record.ScheduleInfo() || !record.MechanicInfo()) {
        engine::Log::Error("The real event " + record.Id()->Name() + " has no schedule or no mechanic",
                           info.AssetPath());
        return false;
    }
    std::unique_ptr<engine::Container> scope;
    try {
        scope = container.CreateChild("real event " + record.Id()->Name(),
                                      [&record](engine::ContainerBuilder& b) {
                                          RegisterRecord<IRealEventScheduleInfo>(b, record.ScheduleInfo());
                                          RegisterRecord<IRealEventMechanicInfo>(b, record.MechanicInfo());
                                      });
    } catch (...) {
        engine::Log::Exception(std::current_exception());
        return false;
    }
    IScheduleController* schedule =
        CoupleFactory<IRealEventScheduleInfo, IScheduleController>::GetResolver(*scope);
    IMechanicController* mechanic =
        CoupleFactory<IRealEventMechanicInfo, IMechanicController>::GetResolver(*scope);
    // The scope is still local here, so a record without a matching controller kind leaves nothing
    // behind in the lists.
    if (!schedule || !mechanic) return false;
    // Check disables only events it has seen active, so one that ended before this run has to be
    // disabled here.
    if (!schedule->IsAvailable()) mechanic->Disabled();
    scopes.push_back(std::move(scope));
    order.push_back(record.Id());
    allEvents[record.Id()] = {schedule, mechanic};
    return true;
}

engine::Task<> RealEventsController::LoopAsync(engine::CancellationToken token) {
    while (true) {
        if (!time.IsSynchronized()) {
            bool synchronized = false;
            // Declared after the flag it writes, the subscription ends before the flag does.
            engine::Subscription wait = time.OnSynchronized().Subscribe(
                [&synchronized](const engine::DateTime&) { synchronized = true; });
            co_await engine::WaitUntil([&synchronized] { return synchronized; }, token);
        }
        // Events are added in Initialize alone, so with none built there will be nothing to check
        // later.
        if (allEvents.empty()) co_return;
        Check();
        co_await engine::Delay(1, engine::TimeKind::Scaled, token);
    }
}

void RealEventsController::Check() {
    // The maps sort by the address of the id, so walking `order` keeps the events in the order of
    // the records.
    for (const RealEventId* id : order) {
        const Pair pair = allEvents[id];
        pair.schedule->UpdateTime();
        const bool active = activeEvents.contains(id);
        if (pair.schedule->IsAvailable() && !active) {
            // The map changes before the event is raised, here and below, so listeners find
            // ActiveEvents up to date. Opening does not call the mechanic: Enabled and Activated
            // are left to others.
            activeEvents[id] = pair;
            onEventStart.Raise(id);
        } else if (!pair.schedule->IsAvailable() && active) {
            pair.mechanic->Disabled();
            activeEvents.erase(id);
            onEventFinish.Raise(id);
        }
    }
}

}  // namespace bw
