/*
 * Turns notices of the location's controllers into graph events on the bus of the hub's own
 * object. Each hub resolves its controllers in Inject and subscribes in Start, storing the
 * subscriptions in the two slots of the base class, which OnDestroy empties. Units are translated
 * into their scene bodies first, and a unit without a body raises no event. Battles, researches
 * and jobs are wrapped in handles, so that references kept by the graphs end in a controlled way.
 */
#include "scene/units/graphs/SceneEventHubs.h"

#include "engine/di/Container.h"
#include "engine/graph/GraphBehaviour.h"
#include "logic/profiles/IntentsController.h"
#include "logic/research/ResearchesController.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/InfirmaryController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "scene/units/graphs/GraphEvents.h"

namespace bw {

namespace {
// Gives null for a missing view, a missing unit or a unit with no body, so callers need a single
// check.
UnitView* BodyOf(const UnitsView* unitsView, const UnitController* unit) {
    UnitView* body = nullptr;
    if (!unitsView || !unit || !unitsView->TryGet(*unit, body)) return nullptr;
    return body;
}
}  // namespace

engine::GraphEventBus& SceneEventHub::Bus() const {
    return engine::GraphBehaviour::BusOf(Object());
}

void SceneEventHub::OnDestroy() {
    // A subclass that overrides OnDestroy has to call this one, or its subscriptions stay in
    // place.
    first.Reset();
    second.Reset();
}

void UnitsBroker::Inject(engine::Container& container) {
    unitsView = container.TryResolve<UnitsView>();
    intents = container.TryResolve<IntentsController>();
}

void UnitsBroker::Start() {
    if (intents) {
        first = intents->OnIntent.Subscribe([this](const IntentHandle& handle) {
            UnitView* body = BodyOf(unitsView, handle.Unit);
            if (body && handle.Info) EventUnitIntent::Trigger(Bus(), body, handle.Info->Id());
        });
    }
    if (unitsView) {
        second = unitsView->OnUnitViewWillRemove.Subscribe(
            [this](UnitView& body) { EventUnitRemove::Trigger(Bus(), &body); });
    }
}

void BattleEvents::Inject(engine::Container& container) {
    battles = container.TryResolve<BattlesController>();
}

void BattleEvents::Start() {
    if (!battles) return;
    first = battles->OnBattleStarted.Subscribe(
        [this](IBattleController& battle) { EventBattleStarted::Trigger(Bus(), handles.Hold(battle)); });
    second = battles->OnBattleFinished.Subscribe([this](IBattleController& battle) {
        // Hold returns the handle made at the start, or makes one now if the battle began before
        // this hub listened. The release has to follow the trigger, otherwise the graphs would
        // receive a reference that already reads as destroyed.
        EventBattleFinished::Trigger(Bus(), handles.Hold(battle));
        handles.Release(&battle);
    });
}

void BattleEvents::OnDestroy() {
    // Listening stops before the handles are dropped, so no late event can create a new one.
    SceneEventHub::OnDestroy();
    handles = {};
}

void NecessitiesEvents::Inject(engine::Container& container) {
    necessities = container.TryResolve<NecessitiesController>();
    infirmary = container.TryResolve<InfirmaryController>();
    unitsView = container.TryResolve<UnitsView>();
}

void NecessitiesEvents::Start() {
    if (!necessities) return;
    first = necessities->OnFatalUnit.Subscribe([this](const ParamId*, UnitController* unit, bool isFatal) {
        // A false flag is treated like a missing body, so both end at the same check.
        UnitView* body = isFatal ? BodyOf(unitsView, unit) : nullptr;
        if (body) EventUnitFatal::Trigger(Bus(), body);
    });
    // The flag is not asked: the event comes whenever a need of a critically sick unit changes its state.
    second = necessities->OnCriticalUnit.Subscribe([this](const ParamId*, UnitController* unit, bool) {
        // Without an infirmary no unit can be judged critical, so the event does not come at all.
        if (!unit || !infirmary || !infirmary->IsCritical(*unit)) return;
        if (UnitView* body = BodyOf(unitsView, unit)) EventUnitCritical::Trigger(Bus(), body);
    });
}

void ResearchesEvents::Inject(engine::Container& container) {
    researches = container.TryResolve<ResearchesController>();
}

void ResearchesEvents::Start() {
    if (!researches) return;
    first = researches->OnResearchStarted().Subscribe(
        [this](const IResearchInfo& info) { EventResearchStarted::Trigger(Bus(), handles.Hold(info)); });
    // Hold finds the handle by the info's address, so start and finish pass the same reference if
    // the record is the same object.
    second = researches->OnResearchFinished().Subscribe(
        [this](const IResearchInfo& info) { EventResearchFinished::Trigger(Bus(), handles.Hold(info)); });
}

void ResearchesEvents::OnDestroy() {
    SceneEventHub::OnDestroy();
    handles = {};
}

void ScheduleEvents::Inject(engine::Container& container) {
    schedule = container.TryResolve<ScheduleController>();
}

void ScheduleEvents::Start() {
    if (!schedule) return;
    first = schedule->OnJobStarted.Subscribe([this](JobController& job) {
        const JobInfo& info = job.Info();
        // The info and the controller are separate objects and get a handle each.
        EventScheduleJobStart::Trigger(Bus(), info.Id(), handles.Hold(info), handles.Hold(job));
    });
    second = schedule->OnJobFinished.Subscribe([this](JobController& job) {
        const JobInfo& info = job.Info();
        EventScheduleJobFinish::Trigger(Bus(), info.Id(), handles.Hold(info), handles.Hold(job));
        // Both handles made for the job must go; releasing the controller alone would leave the
        // info's handle in the map until the hub is destroyed.
        handles.Release(&job);
        handles.Release(&info);
    });
}

void ScheduleEvents::OnDestroy() {
    SceneEventHub::OnDestroy();
    // Ends the references to jobs that are still running when the scene unloads, for which no
    // finish event will arrive here.
    handles = {};
}

}  // namespace bw
