/*
 * Keeps the clock text, the shown job's icon and name, and the progress bar in step with the
 * schedule controller. `Start` uses what `Inject` resolved: it connects the button, subscribes to
 * the clock and to job starts and finishes, and runs the present state through the same handlers
 * that later events use. `ShowJob` files a progress listener under the job's address and
 * `ForgetJob` removes it, so the map must be cleared together with the other subscriptions.
 */
#include "ui/clinic/schedule/ScheduleIndicator.h"

#include <algorithm>
#include <memory>

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/schedule/ScheduleController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/schedule/ScheduleModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

ScheduleIndicator::ScheduleIndicator() = default;
ScheduleIndicator::~ScheduleIndicator() = default;

void ScheduleIndicator::Fields(engine::FieldVisitor& v) {
    v("jobIcon", jobIcon);
    v("jobTitleLabel", jobTitleLabel);
    v("jobProgressBar", jobProgressBar);
    v("timeLabel", timeLabel);
    v("button", button);
    v("hiddenJobs", hiddenJobs);
}

void ScheduleIndicator::Inject(engine::Container& container) {
    modals = container.TryResolve<IModalsController>();
    schedule = container.TryResolve<ScheduleController>();
}

void ScheduleIndicator::Start() {
    // Connected before the schedule is checked, so the button works even when no
    // `ScheduleController` was resolved. `modals` is tested at the click, not here.
    if (UiButtonPlus* widget = button.Get(); widget && widget->Get()) {
        subscriptions.push_back(widget->Get()->OnClick.Connect([this] {
            if (modals) modals->Show<ScheduleModal>();
        }));
    }
    if (!schedule) return;
    // The clock's time is the location's saved time; the controller hands it out read-only.
    subscriptions.push_back(schedule->Slot().Time.OnChanged().Subscribe(
        Listener<const engine::DateTime&>(ListenerKey::Of<&ScheduleIndicator::ShowTime>(this), Life(),
                                          [this](const engine::DateTime& time) { ShowTime(time); })));
    // Writes the present time at once instead of leaving the label as it is until the clock next
    // changes.
    ShowTime(schedule->CurrentTime().Value());
    subscriptions.push_back(schedule->OnJobStarted.Subscribe(
        Listener<JobController&>(ListenerKey::Of<&ScheduleIndicator::ShowJob>(this), Life(),
                                 [this](JobController& job) { ShowJob(job); })));
    subscriptions.push_back(schedule->OnJobFinished.Subscribe(
        Listener<JobController&>(ListenerKey::Of<&ScheduleIndicator::ForgetJob>(this), Life(),
                                 [this](JobController& job) { ForgetJob(job); })));
    // Jobs already running go through `ShowJob` in list order, so the last one that is not hidden
    // ends up in the icon and the name.
    for (const std::unique_ptr<JobController>& job : schedule->ActiveJobs()) ShowJob(*job);
}

void ScheduleIndicator::OnDestroy() {
    // The callbacks in both containers capture `this`, so none may outlive the component.
    progressListeners.clear();
    subscriptions.clear();
}

void ScheduleIndicator::ShowTime(const engine::DateTime& time) {
    // Both numbers are padded to two digits: 9 hours and 5 minutes read "09:05".
    ClinicTexts::Write(timeLabel.Get(),
                       engine::CompositeFormat::FormatInvariant("{0:00}:{1:00}", time.Hour(), time.Minute()));
}

void ScheduleIndicator::ShowJob(JobController& job) {
    const JobInfo& info = job.Info();
    // Leaves before anything is touched, so a hidden job neither replaces the shown one nor gets a
    // progress listener. Ids are compared by address, not by name.
    if (!info.Id() || std::find(hiddenJobs.begin(), hiddenJobs.end(), info.Id()) != hiddenJobs.end()) return;
    if (engine::UiImage* image = jobIcon.Get(); image && !info.Icon().empty()) image->SetSprite(info.Icon());
    if (UiLocalizeText* widget = jobTitleLabel.Get(); widget && widget->Get())
        widget->Get()->SetID(info.Id()->ToLocalizationId());
    if (!jobProgressBar.Get()) return;
    // An earlier shown job that still runs keeps moving the bar too: each shown job is followed until it
    // finishes.
    progressListeners[&job] = job.Progress().OnChanged().Subscribe(Listener<const float&>(
        ListenerKey::Of<&ScheduleIndicator::ShowJob>(this), Life(), [this](const float& progress) {
            if (UiSlider* bar = jobProgressBar.Get(); bar && bar->Get()) bar->Get()->SetValue(progress);
        }));
    // The listener above answers changes, so the bar is set by hand once: a job met at 0.4 shows
    // 0.4 straight away.
    if (UiSlider* bar = jobProgressBar.Get(); bar && bar->Get()) bar->Get()->SetValue(job.Progress().Value());
}

void ScheduleIndicator::ForgetJob(JobController& job) {
    // Erasing a job that was never followed, such as a hidden one, does nothing. The icon, name
    // and bar are left as they are.
    progressListeners.erase(&job);
}

}  // namespace bw
