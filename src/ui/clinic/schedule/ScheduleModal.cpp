/*
 * Builds the list of the day's jobs and keeps each entry's style and place in line with the
 * schedule controller's events. `CreateEntries` fills a map from job to entry, which the start and
 * finish handlers use to find the entry to change. The order in `Start` matters: entries first,
 * then the marking of running jobs, then the one turn of the list, which reads those marks.
 */
#include "ui/clinic/schedule/ScheduleModal.h"

#include "data/schedule/JobInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiNode.h"
#include "logic/schedule/ScheduleController.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/clinic/schedule/JobUI.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/layout/ElementNode.h"

namespace bw {

ScheduleModal::ScheduleModal() = default;
ScheduleModal::~ScheduleModal() = default;

void ScheduleModal::Fields(engine::FieldVisitor& v) {
    v("jobTemplate", jobTemplate);
    v("jobsPlace", jobsPlace);
    v("closeButton", closeButton);
}

void ScheduleModal::Inject(engine::Container& scope) {
    container = &scope;
    schedule = scope.TryResolve<ScheduleController>();
}

void ScheduleModal::Start() {
    // Comes before the schedule check so that the screen can be closed even when it has no
    // schedule to list.
    subscriptions.push_back(HideOnClick(*this, closeButton));
    if (!schedule) return;
    // Must precede the `JobStarted` calls below, which find nothing to mark while `jobUIs` is
    // empty.
    CreateEntries();
    subscriptions.push_back(schedule->OnJobStarted.Subscribe(
        Listener<JobController&>(ListenerKey::Of<&ScheduleModal::JobStarted>(this), Life(),
                                 [this](JobController& job) { JobStarted(job); })));
    for (const std::unique_ptr<JobController>& job : schedule->ActiveJobs()) JobStarted(*job);
    subscriptions.push_back(schedule->OnJobFinished.Subscribe(
        Listener<JobController&>(ListenerKey::Of<&ScheduleModal::JobFinished>(this), Life(),
                                 [this](JobController& job) { JobFinished(job); })));
    // Has to follow the marking of the running jobs, since the turn stops at the first entry that
    // is not `Normal`.
    TurnList();
}

void ScheduleModal::OnDestroy() {
    // The handlers go first, so no event can reach the entry pointers while they are being
    // cleared.
    subscriptions.clear();
    jobUIs.clear();
    entries.clear();
    entryScopes.clear();
}

void ScheduleModal::CreateEntries() {
    engine::UiElement* place = jobsPlace.Get();
    if (!place || !jobTemplate || !container) return;
    for (const std::shared_ptr<JobInfo>& job : schedule->Schedule()) {
        // The id names the child scope, so a job without one gets no entry.
        if (!job || !job->Id()) continue;
        auto scope = container->CreateChild(
            job->Id()->Name(), [&job](engine::ContainerBuilder& builder) { builder.RegisterInstance(*job); });
        engine::SceneObject* copy = jobTemplate->Instantiate(GetWorld(), &place->Object());
        if (!copy) return;
        // A failed injection is logged and the entry still joins the list, so one bad entry does
        // not cost the rest.
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), Object().Name());
        }
        auto* entry = copy->GetComponent<JobUI>();
        // Each copy comes from the same template, so the loop ends here instead of repeating the
        // error for every job.
        if (!entry) {
            engine::Log::Error("The job entry's template carries no JobUI", Object().Name());
            GetWorld().Destroy(*copy);
            return;
        }
        // The key is the address of the schedule's own `JobInfo`; `EntryOf` finds the entry only
        // if a controller's `Info()` refers to that same object.
        jobUIs[job.get()] = entry;
        entries.push_back(entry);
        entryScopes.push_back(std::move(scope));
    }
}

void ScheduleModal::MoveToEnd(JobUI& entry) {
    if (engine::UiNode* node = ElementNode(entry.Object())) node->SetAsLastSibling();
}

JobUI* ScheduleModal::EntryOf(const JobInfo& job) const {
    const auto found = jobUIs.find(&job);
    return found == jobUIs.end() ? nullptr : found->second;
}

void ScheduleModal::JobStarted(JobController& job) {
    if (JobUI* entry = EntryOf(job.Info())) entry->SetState(JobUI::VisualState::Active);
}

void ScheduleModal::JobFinished(JobController& job) {
    JobUI* entry = EntryOf(job.Info());
    if (!entry) return;
    entry->SetState(JobUI::VisualState::Normal);
    MoveToEnd(*entry);
}

void ScheduleModal::TurnList() {
    // With entries A, B, C, D and C running, A goes last (B, C, D, A), then B (C, D, A, B), and C
    // stops the loop. With none running, each entry moves once and the order comes out unchanged.
    // The loop walks `entries`, which the moves do not reorder.
    for (JobUI* entry : entries) {
        if (entry->State() != JobUI::VisualState::Normal) return;
        MoveToEnd(*entry);
    }
}

}  // namespace bw
