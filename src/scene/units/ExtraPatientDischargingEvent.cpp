/*
 * Sends one patient home early when the daily job and the bonus are active together. Either may
 * come first, so both the job's start and the bonus's activation can trigger Discharge, and isUsed
 * lets just one of them do so per run of the job. Listening begins after the location has finished
 * its registration. Discharge picks a patient, waits for its body to spawn, records the doubled
 * income and then hands over to the body's graph.
 */
#include "scene/units/ExtraPatientDischargingEvent.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/graph/GraphBehaviour.h"
#include "engine/graph/SceneVariables.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "foundation/ExtensionsList.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "logic/locations/LocationController.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/units/DischargedPatientInfo.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "scene/units/graphs/GraphArgument.h"

namespace bw {

void ExtraPatientDischargingEvent::Inject(engine::Container& container) {
    units = container.TryResolve<UnitsController>();
    schedule = container.TryResolve<ScheduleController>();
    bonuses = container.TryResolve<BonusesController>();
    unitsView = container.TryResolve<UnitsView>();
    location = container.TryResolve<LocationController>();
}

void ExtraPatientDischargingEvent::Fields(engine::FieldVisitor& v) {
    v("group", group);
    v("activatedBonus", activatedBonus);
    v("jobId", jobId);
    v("roomId", roomId);
    v("unitBonusIncomeMessage", unitBonusIncomeMessage);
}

void ExtraPatientDischargingEvent::Start() {
    // The units view is not required here: Discharge tests it and gives up without it.
    if (!units || !schedule || !bonuses || !location) return;
    StartAsync(life.Token()).Forget();
}

void ExtraPatientDischargingEvent::OnDestroy() {
    // Cancelling the token ends the waits in StartAsync and Discharge, which use this object after
    // they resume.
    life.Cancel();
    jobStarted.Reset();
    jobFinished.Reset();
    bonusActivated.Reset();
}

engine::Task<> ExtraPatientDischargingEvent::StartAsync(engine::CancellationToken token) {
    LocationController* shown = location;
    // NoThrow turns a cancelled wait into false, so the coroutine ends quietly without
    // subscribing.
    const bool registered =
        co_await engine::WaitUntil([shown] { return shown->IsRegistrationFinished(); }, token).NoThrow();
    if (!registered) co_return;
    jobStarted = schedule->OnJobStarted.Subscribe([this](JobController& job) { OnJobStarted(job); });
    jobFinished = schedule->OnJobFinished.Subscribe([this](JobController& job) { OnJobFinished(job); });
    bonusActivated =
        bonuses->OnActivated().Subscribe([this](IBonusController* bonus) { OnBonusActivated(*bonus); });
    // The jobs that run already count as started now.
    std::vector<JobController*> running;
    // Copied first, so that the loop does not walk the schedule's own list while the handler runs.
    for (const auto& job : schedule->ActiveJobs()) running.push_back(job.get());
    for (JobController* job : running) OnJobStarted(*job);
}

void ExtraPatientDischargingEvent::OnJobStarted(JobController& job) {
    if (job.Info().Id() != jobId || !bonuses->IsActive(activatedBonus) || isUsed) return;
    // Set before the discharge starts and kept even if it finds nobody, so the same run of the job
    // does not try twice.
    isUsed = true;
    Discharge(life.Token()).Forget();
}

void ExtraPatientDischargingEvent::OnJobFinished(JobController& job) {
    // The end of the job opens the next run to a new discharge.
    if (job.Info().Id() == jobId) isUsed = false;
}

void ExtraPatientDischargingEvent::OnBonusActivated(IBonusController& bonus) {
    // The case where the job came first: the bonus is matched by name, and the job must still be
    // running.
    if (!activatedBonus || bonus.Info().Name() != activatedBonus->Name() || isUsed || !IsJobRunning()) return;
    isUsed = true;
    Discharge(life.Token()).Forget();
}

bool ExtraPatientDischargingEvent::IsJobRunning() const {
    return std::ranges::any_of(schedule->ActiveJobs(),
                               [this](const auto& job) { return job->Info().Id() == jobId; });
}

engine::Task<> ExtraPatientDischargingEvent::Discharge(engine::CancellationToken token) {
    std::vector<UnitController*> candidates;
    for (UnitController* unit : units->Get(group)) {
        const ModuleDescriptor& module = unit->State().Module();
        // A patient qualifies when it is persisted and either in no module or in the given room.
        if (units->IsPersisted(*unit) && (!module.Id() || module.Id() == roomId)) candidates.push_back(unit);
    }
    std::vector<UnitController*> recovering;
    std::ranges::copy_if(candidates, std::back_inserter(recovering),
                         [](UnitController* unit) { return !unit->IsRecoveryComplete(); });
    // Recovered patients are drawn only when nobody is still recovering: of four candidates with
    // one recovering, that one is picked.
    const std::vector<UnitController*>& pool = recovering.empty() ? candidates : recovering;
    if (pool.empty()) co_return;
    UnitController* picked = ExtensionsList::GetRandom(pool);
    UnitView* body = nullptr;
    if (!unitsView || !unitsView->TryGet(*picked, body)) co_return;
    // The handle notices if the body is destroyed during the wait, which a plain pointer would
    // not.
    engine::Handle<UnitView> held(*body);
    const bool spawned =
        co_await engine::WaitUntil([&held] { return !held.Get() || held.Get()->IsSpawned(); }, token)
            .NoThrow();
    if (!spawned || !held.Get() || !held.Get()->Unit()) co_return;
    body = held.Get();
    // Recorded before the event is raised, so the bonus is already in place when the graph acts on
    // the patient.
    units->AddUniquePatientInfo(body->Unit()->Descriptor(),
                                {std::make_shared<UnitBonusIncomeMessage>(unitBonusIncomeMessage), Multiply});
    // The variable must name the body before the event fires, or the graph would start without it.
    engine::SceneVariables::Of(Object().GetScene()).Set(EventName, GraphArgument::From(body));
    engine::GraphBehaviour::TriggerCustomEvent(body->Object(), EventName);
}

}  // namespace bw
