/*
 * Switches the dog between wandering and sleep as jobs start and finish. Job events lead to
 * CheckJob, which either sends the dog wandering or starts the walk to its bed. When a walk ends,
 * StayOver lays the dog down if that walk led to the bed, and otherwise picks a new place.
 */
#include "scene/units/DogView.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/di/Container.h"
#include "engine/nav/NavAgent.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"

namespace bw {

void DogView::Fields(engine::FieldVisitor& v) {
    WanderingCharacter::Fields(v);
    v("sleepId", sleepId);
    v("bedId", bedId);
}

void DogView::Inject(engine::Container& container) {
    WanderingCharacter::Inject(container);
    schedule = container.TryResolve<ScheduleController>();
    view = container.TryResolve<LocationView>();
}

void DogView::Start() {
    WanderingCharacter::Start();
    if (engine::NavAgent* agent = Agent()) agent->SetStopped(true);
    if (!schedule) return;
    started = schedule->OnJobStarted.Subscribe([this](JobController&) { CheckJob(); });
    finished = schedule->OnJobFinished.Subscribe([this](JobController& job) { CheckJob(&job); });
    // With no active job CheckJob is not called, so the dog keeps standing until the first job
    // event.
    for (size_t i = 0; i < schedule->ActiveJobs().size(); ++i) CheckJob();
}

void DogView::OnDestroy() {
    WanderingCharacter::OnDestroy();
    started.Reset();
    finished.Reset();
}

bool DogView::SleepJobRuns(const JobController* finishing) const {
    if (!schedule || !sleepId) return false;
    for (const auto& job : schedule->ActiveJobs()) {
        // The finishing job is skipped, so the end of the sleep job wakes the dog even if the list
        // still holds it.
        if (job && job.get() != finishing && job->Info().Id() == sleepId) return true;
    }
    return false;
}

void DogView::CheckJob(const JobController* finishing) {
    if (!SleepJobRuns(finishing)) {
        sleeping = false;
        goingToBed = false;
        SetBool(SleepParameter, false);
        Reposition();
        return;
    }
    // Other jobs starting or ending during the sleep job do not disturb a dog that already lies
    // down.
    if (sleeping) return;
    if (!bed) {
        const std::vector<ModuleView*>* beds = nullptr;
        // The first bed found is kept for later nights; without one the dog goes on as before.
        if (view && view->TryGet(bedId, beds) && !beds->empty()) bed = beds->front();
    }
    if (!bed) return;
    StopRoutine();
    goingToBed = true;
    WalkTo(bed->Object().GetTransform().Position() + BedOffset, 0.1f);
}

bool DogView::HasArrived(const engine::NavAgent& agent) const {
    // A stopped agent has not arrived, whatever its distance; Tick releases it once there is a way
    // to go.
    return WanderingCharacter::HasArrived(agent) && !agent.IsStopped();
}

void DogView::Tick(engine::NavAgent& agent) {
    if (agent.RemainingDistance() > agent.StoppingDistance()) agent.SetStopped(false);
}

void DogView::StayOver() {
    if (goingToBed) {
        Sleep();
        return;
    }
    Reposition();
}

void DogView::Sleep() {
    if (engine::NavAgent* agent = Agent()) agent->SetStopped(true);
    Object().GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, SleepYaw, 0.0f))));
    SetBool(WalkParameter, false);
    SetBool(SleepParameter, true);
    sleeping = true;
    goingToBed = false;
    StopRoutine();
}

}  // namespace bw
