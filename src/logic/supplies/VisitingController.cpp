/*
 * Hands out visit places to units while the visiting job is active. Job, ownership and module
 * events all lead to UpdateUnits, which runs AssignVacantUnits until no further pass has been
 * asked for. Each pass works out the free places and units afresh from current state, so nothing
 * about earlier assignments is stored here.
 */
#include "logic/supplies/VisitingController.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace bw {

VisitingController::VisitingController(const VisitingInfo& info, UnitsLocation location,
                                       ScheduleController& schedule, UnitsController& units)
    : info(info), location(location), schedule(schedule), units(units) {
    subscriptions.push_back(
        schedule.OnJobStarted.Subscribe([this](JobController& job) { OnJobStarted(job); }));
    // A job already active raises no further start event, so it is picked up by hand.
    for (const auto& job : schedule.ActiveJobs()) OnJobStarted(*job);
    subscriptions.push_back(
        schedule.OnJobFinished.Subscribe([this](JobController& job) { OnJobFinished(job); }));
    if (location.modules.IsRegistrationFinished()) {
        ListenPlaces();
    } else {
        subscriptions.push_back(
            location.modules.OnRegistrationFinished().Subscribe([this] { ListenPlaces(); }));
    }
    subscriptions.push_back(units.OnUnitAdded.Subscribe([this](UnitController* unit) { ListenUnit(unit); }));
    subscriptions.push_back(
        units.OnUnitRemoved.Subscribe([this](UnitController* unit) { unitSubscriptions.erase(unit); }));
    for (UnitController* unit : units.All()) ListenUnit(unit);
}

void VisitingController::OnJobStarted(JobController& job) {
    if (job.Info().Id() != info.VisitingJob()) return;
    // Must be set before UpdateUnits, because AssignVacantUnits does nothing without a job.
    // Listeners of OnVisitingChanged are told after the first assignment.
    visitingJob = &job;
    UpdateUnits();
    OnVisitingChanged.Raise(true);
}

void VisitingController::OnJobFinished(JobController& job) {
    if (!visitingJob || job.Info().Id() != visitingJob->Info().Id()) return;
    visitingJob = nullptr;
    OnVisitingChanged.Raise(false);
}

void VisitingController::ListenPlaces() {
    for (ModuleController* place : location.modules.Get(info.VisitPlace())) {
        if (place)
            subscriptions.push_back(
                place->Owned().OnChanged().Subscribe([this](const bool&) { UpdateUnits(); }));
    }
}

void VisitingController::ListenUnit(UnitController* unit) {
    if (!unit) return;
    // Keyed by unit, so listening to the same unit again replaces its earlier subscription.
    unitSubscriptions[unit] = unit->State().ModuleChanged().Subscribe(
        [this](const ModuleDescriptor& module, const engine::DateTime&) {
            // An empty descriptor means the unit was released. The assignments made below set a
            // real place and so ask for no new pass.
            if (module == ModuleDescriptor()) UpdateUnits();
        });
}

void VisitingController::UpdateUnits() {
    if (updating) {
        updateAgain = true;
        return;
    }
    updating = true;
    struct Done {
        bool& flag;
        // Clears the flag on an exception too; otherwise every later call would return early.
        ~Done() { flag = false; }
    } done{updating};
    do {
        // Reset before the pass, so that a request made during it survives until the loop's test.
        updateAgain = false;
        AssignVacantUnits();
    } while (updateAgain);
}

void VisitingController::AssignVacantUnits() {
    if (!visitingJob) return;
    std::vector<ModuleDescriptor> vacantPlaces;
    for (const ModuleController* place : location.modules.Get(info.VisitPlace())) {
        if (place && place->IsOwned()) vacantPlaces.push_back(place->Descriptor());
    }
    if (vacantPlaces.empty()) return;
    std::vector<UnitController*> vacantUnits;
    for (UnitController* unit : units.Get(info.VisitableGroup())) {
        const UnitState& state = unit->State();
        if (!state.HasModule()) {
            vacantUnits.push_back(unit);
        } else if (const ModuleDescriptor module = state.Module(); module.Id() == info.VisitPlace()) {
            // A place held by a unit of the group is taken, so it leaves the list.
            std::erase(vacantPlaces, module);
        }
    }
    // Counted from the start of the current day: with an end time of 18:00, a unit placed at 15:20
    // stays until 18:00.
    const engine::DateTime expiration = schedule.CurrentTime().Value().Date() + visitingJob->Info().TimeEnd();
    for (const ModuleDescriptor& place : vacantPlaces) {
        if (vacantUnits.empty()) break;
        const auto drawn =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(vacantUnits.size())));
        UnitController* unit = vacantUnits[drawn];
        // Removed once drawn, so a unit gets one place per pass. With three places and two units,
        // the third place stays empty.
        vacantUnits.erase(vacantUnits.begin() + static_cast<std::ptrdiff_t>(drawn));
        unit->State().SetModule(place, expiration);
    }
}

}  // namespace bw
