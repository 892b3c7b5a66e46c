#pragma once

#include <map>
#include <vector>

#include "data/schedule/JobId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/text/DateTime.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class IModalsController;
class JobController;
class ScheduleController;
class UiButtonPlus;
class UiLocalizeText;
class UiSlider;

// The HUD's clinic clock: the hours and minutes of the location time, the icon, name and progress of the
// job that started last (jobs of `hiddenJobs` never take its place), and a button that opens the schedule
// screen. A finished job stays shown until the next one starts. Every display part may be missing.
class ScheduleIndicator final : public engine::Component, public engine::IInjectable {
public:
    ScheduleIndicator();
    ~ScheduleIndicator() override;

    engine::Handle<engine::UiImage> jobIcon;
    engine::Handle<UiLocalizeText> jobTitleLabel;
    engine::Handle<UiSlider> jobProgressBar;
    engine::Handle<engine::UiText> timeLabel;
    engine::Handle<UiButtonPlus> button;
    std::vector<const JobId*> hiddenJobs;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTime(const engine::DateTime& time);
    void ShowJob(JobController& job);
    void ForgetJob(JobController& job);

    IModalsController* modals = nullptr;
    ScheduleController* schedule = nullptr;
    std::vector<engine::Subscription> subscriptions;
    // The progress listeners of the shown jobs while they run; a job's controller ends when it finishes.
    std::map<const JobController*, engine::Subscription> progressListeners;
};

}  // namespace bw
