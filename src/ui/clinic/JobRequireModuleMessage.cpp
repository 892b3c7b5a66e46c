/*
 * Watches job starts for one unbuilt module and sends a message with the module's icon when the
 * chosen job begins. Start subscribes only if the module is not owned yet, and the ownership
 * listener drops the job subscription later; Check does the filtering by job, time and ownership.
 */
#include "ui/clinic/JobRequireModuleMessage.h"

#include "core/messages/IMessageSender.h"
#include "data/messages/GameMessage.h"
#include "data/profiles/RecoveryMessage.h"
#include "data/schedule/JobId.h"
#include "data/schedule/JobIds.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "logic/modules/ModuleController.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "scene/ModuleView.h"

namespace bw {

void JobRequireModuleMessage::Fields(engine::FieldVisitor& v) {
    v("job", job);
    v("message", message);
    v("mergeMessagesDuration", mergeMessagesDuration);
}

void JobRequireModuleMessage::Inject(engine::Container& container) {
    schedule = container.TryResolve<ScheduleController>();
    gameMessenger = container.TryResolve<IMessageSender<GameMessage>>();
    loop = container.TryResolve<engine::FrameLoop>();
}

void JobRequireModuleMessage::Start() {
    moduleView = Object().GetComponent<ModuleView>();
    ModuleController* module = moduleView ? moduleView->Module() : nullptr;
    if (!module || module->IsOwned() || !schedule) return;
    jobStarted = schedule->OnJobStarted.Subscribe(
        Listener<JobController&>(ListenerKey::Of<&JobRequireModuleMessage::Check>(this), Life(),
                                 [this](JobController& j) { Check(j); }));
    // Only the change to owned matters here, as Start has already returned for a module that is
    // owned.
    owned = module->Owned().OnChanged().Subscribe(Listener<const bool&>(
        ListenerKey::Of<&JobRequireModuleMessage::Start>(this), Life(), [this](const bool& isOwned) {
            if (isOwned) jobStarted = {};
        }));
}

void JobRequireModuleMessage::OnDestroy() {
    jobStarted = {};
    owned = {};
}

void JobRequireModuleMessage::Check(JobController& started) {
    // Job ids are compared by address, so job must point to the same JobId object that the
    // schedule uses.
    if (started.Info().Id() != job || !loop || !message || !gameMessenger) return;
    const auto now = static_cast<float>(loop->GetTime().UnscaledNow());
    // With a duration of 30 and a message at 100 s, a start at 129 s is dropped and one at 130 s
    // passes.
    if (now - lastMessageTime < mergeMessagesDuration) return;
    ModuleController* module = moduleView ? moduleView->Module() : nullptr;
    if (!module || module->IsOwned() || !module->Parent() || !module->Parent()->IsOwned()) return;
    // Stamped only after every check has passed, so a start ignored because the parent room is
    // missing or not owned does not use up the waiting time.
    lastMessageTime = now;
    gameMessenger->Send(message->With(module->Info().Icon()));
}

}  // namespace bw
