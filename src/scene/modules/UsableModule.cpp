/*
 * Runs the timed use of a module by its actors. Awake registers the slots with their queues and
 * follows the module's progress flag, Start gives the slots the duration param, and ProgressAsync
 * keeps a progress loop alive until its token is cancelled. The loop needs both the param and the
 * schedule taken in Inject; without either, ProgressAsync logs an error and ends. Usage holds the
 * values of one actor and clears its duration and progress when it becomes inactive.
 */
#include "scene/modules/UsableModule.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "logic/modules/ModuleController.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/modules/QueueView.h"
#include "scene/modules/UntilCancelled.h"
#include "scene/modules/UsageProgressLoop.h"

namespace bw {

UsableModule::UsableModule() = default;
UsableModule::~UsableModule() = default;

// Caches a successful lookup only. While the view has no module or the module lacks the param, the
// result is null and the next call tries again.
IParam* UsableModule::UsageDurationParam() {
    if (usageDuration != nullptr) return usageDuration;
    const IModuleView* moduleView = View();
    ModuleController* controller = moduleView ? moduleView->Module() : nullptr;
    if (controller != nullptr && usageDurationParam != nullptr) {
        controller->TryGetParam(usageDurationParam, usageDuration);
    }
    return usageDuration;
}

engine::TimeSpan UsableModule::UsageDuration() {
    IParam* param = UsageDurationParam();
    // A param value of 90 gives 90 seconds, and a missing param gives 60. ProgressAsync does not
    // use this fallback: it needs the param itself.
    return engine::TimeSpan::FromSeconds(param ? param->Value() : DefaultUsageSeconds);
}

void UsableModule::ResetActionsUsageDuration() {
    // Clears the durations alone; the progress values are not written here.
    for (Usage* usage : RunningActions()) usage->Duration().SetValue(engine::TimeSpan::Zero());
}

void UsableModule::Inject(engine::Container& container) {
    InteractableModule::Inject(container);
    schedule = container.TryResolve<ScheduleController>();
}

bool UsableModule::AllowStartAction() const {
    const IModuleView* moduleView = View();
    return moduleView != nullptr && moduleView->IsOwned();
}

std::unique_ptr<Usage> UsableModule::CreateAction(UsageInfo& info, IActorView& actor) {
    return std::make_unique<Usage>(info, *this, actor);
}

void UsableModule::Awake() {
    InteractableModule::Awake();
    for (UsageInfo& activity : activities) {
        if (QueueView* queue = activity.Queue())
            queue->RegisterUsable(engine::Handle<UsableModule>(*this), activity.QueuePriority());
    }
    progressing = InProgress().OnChanged().Subscribe([this](const bool& value) { ApplyInProgress(value); });
}

void UsableModule::Start() {
    // Without the param the slots are not initialised, but the base Start still runs.
    if (IParam* param = UsageDurationParam()) {
        for (UsageInfo& activity : activities) activity.Init(param);
    }
    InteractableModule::Start();
}

// Passes the module's flag on to its usages. A stop reaches the running usages in every mode, but
// a start is passed on only in Collective and Solo; in another mode true changes nothing here,
// while false still clears them.
void UsableModule::ApplyInProgress(bool value) {
    const bool together = mode == InteractionMode::Collective || mode == InteractionMode::Solo;
    if (!together && value) return;
    // A copy: a listener may end a usage.
    const std::vector<Usage*> running = RunningActions();
    for (Usage* usage : running) usage->InProgressValue().SetValue(value);
}

engine::Task<> UsableModule::ProgressAsync(engine::CancellationToken token) {
    IParam* param = UsageDurationParam();
    if (param == nullptr) {
        const std::string id = usageDurationParam ? usageDurationParam->Name() : std::string("null");
        engine::Log::Error("Usable module '" + LogContext() + "' param '" + id + "' is not reachable",
                           LogContext());
        co_return;
    }
    if (schedule == nullptr) {
        engine::Log::Error("Usable module '" + LogContext() + "' has no location clock", LogContext());
        co_return;
    }
    // The local keeps the loop's result in the coroutine frame while the routine is suspended.
    // Cancelling the token resumes the routine, which then returns and releases it. A token that
    // can never be cancelled does not suspend, so the loop's result is released at once.
    const auto loop = UsageProgressLoop::Run(*this, *schedule, *param, token);
    co_await UntilCancelled(token);
}

void UsableModule::Fields(engine::FieldVisitor& v) {
    InteractableModule::Fields(v);
    v("usageDurationParam", usageDurationParam);
    v("mode", mode);
}

Usage::Usage(UsageInfo& info, UsableModule& module, IActorView& actor) : Action(info, module, actor) {
    activeChanged = IsActive().OnChanged().Subscribe([this](const bool&) {
        // Only the change to inactive matters: a usage at 30 seconds and 0.5 goes back to zero in
        // both, while its in-progress flag is left alone.
        if (IsActive().Value()) return;
        duration.SetValue(engine::TimeSpan::Zero());
        progress.SetValue(0);
    });
}

std::vector<IActorView*> Usage::Companions() const {
    std::vector<IActorView*> actors;
    const UsableModule* module = Interactable();
    // With no module to ask, the usage's own actor is the whole list.
    if (module == nullptr) return {&ActorView()};
    for (const Usage* usage : module->RunningActions()) actors.push_back(&usage->ActorView());
    return actors;
}

}  // namespace bw
