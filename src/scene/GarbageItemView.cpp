/*
 * Times the cleaning of a piece of garbage on the location's schedule. The item makes a
 * CleanAction for a unit; while that action is active, it turns the game time of the schedule's
 * ticks into a share of the duration. At a full share it marks the item cleaned, which raises
 * OnCleaned. The activity's Duration() is in real seconds, whereas the action counts in game
 * seconds.
 */
#include "scene/GarbageItemView.h"

#include <algorithm>
#include <exception>

#include "data/params/IParam.h"
#include "data/params/IParamsContainer.h"
#include "data/supplies/GarbageInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/GarbageController.h"

namespace bw {

float CleanActionInfo::Duration() const {
    // Inject uses TryResolve, so either pointer may be null here.
    if (!garbage || !schedule) return ActionInfo::Duration();
    return static_cast<float>(schedule->ToRealTime(garbage->CleanDuration()).TotalSeconds());
}

void CleanActionInfo::Inject(engine::Container& container) {
    ActionInfo::Inject(container);
    info = container.TryResolve<GarbageInfo>();
    garbage = container.TryResolve<GarbageController>();
    schedule = container.TryResolve<ScheduleController>();
}

GarbageItemView::GarbageItemView() = default;
GarbageItemView::~GarbageItemView() = default;

void GarbageItemView::SetCleaned() {
    // Set before the event, so a listener that asks IsCleaned() already gets true.
    isCleaned = true;
    try {
        OnCleaned.Raise();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), LogContext());
    }
}

void GarbageItemView::Inject(engine::Container& container) {
    Interactable::Inject(container);
    schedule = container.TryResolve<ScheduleController>();
}

void GarbageItemView::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("renderers", renderers);
}

std::unique_ptr<CleanAction> GarbageItemView::CreateAction(CleanActionInfo& activity, IActorView& actor) {
    return std::make_unique<CleanAction>(activity, *this, actor, schedule);
}

CleanAction::CleanAction(CleanActionInfo& info, GarbageItemView& item, IActorView& actor,
                         ScheduleController* schedule)
    : Action(info, item, actor), schedule(schedule) {
    activeChanged = IsActive().OnChanged().Subscribe([this](const bool& active) { Follow(active); });
}

CleanAction::~CleanAction() = default;

double CleanAction::DurationSeconds() const {
    const CleanActionInfo& activity = Info();
    double seconds = activity.Garbage() ? activity.Garbage()->CleanDuration().TotalSeconds() : 0;
    const GarbageInfo* settings = activity.Info();
    IParam* own = nullptr;
    if (settings && settings->CleanDurationParam() &&
        ActorView().Params().TryGetParam(settings->CleanDurationParam(), own) && own)
        seconds += own->Value();
    // The lower bound also keeps the divisor in Advance above zero.
    return std::max(seconds, MinSeconds);
}

void CleanAction::Follow(bool active) {
    // The old ticks are dropped first, so a repeated activation cannot count time twice. The
    // duration is worked out anew at each start while progress stays a fraction: an action paused
    // at 0.5 resumes with half of the new duration left.
    ticking.Reset();
    if (!active || !schedule || progress.Value() >= 1) return;
    duration = DurationSeconds();
    ticking = schedule->OnTimeChanged.Subscribe([this](engine::TimeSpan elapsed) { Advance(elapsed); });
}

void CleanAction::Advance(engine::TimeSpan elapsed) {
    // With a duration of 120, a tick of 30 game seconds adds 0.25.
    const double next = progress.Value() + elapsed.TotalSeconds() / duration;
    if (next < 1) {
        progress.SetValue(static_cast<float>(next));
        return;
    }
    // Ticks stop before the listeners hear of the end, so this branch is not entered again by a
    // later tick.
    ticking.Reset();
    progress.SetValue(1.0f);
    if (GarbageItemView* item = Interactable()) item->SetCleaned();
}

void CleanAction::Dispose() {
    ticking.Reset();
    Action::Dispose();
}

}  // namespace bw
