/*
 * Each use reported by the watch runs Check, which sends a message with the module's icon unless
 * the time window is open or the staff condition is met. The watch runs from Start to OnDestroy,
 * and without a UsableModule it is not started.
 */
#include "ui/clinic/units/UsageRequireUnitMessage.h"

#include "core/messages/IMessageSender.h"
#include "data/messages/GameMessage.h"
#include "data/modules/ModuleInfo.h"
#include "data/profiles/RecoveryMessage.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "scene/modules/UsableModule.h"
#include "ui/clinic/UsageRequireUnit.h"

namespace bw {

void UsageRequireUnitMessage::Fields(engine::FieldVisitor& v) {
    v("requiredUsage", requiredUsage);
    v("message", message);
    v("mergeMessagesDuration", mergeMessagesDuration);
}

void UsageRequireUnitMessage::Inject(engine::Container& container) {
    gameMessenger = container.TryResolve<IMessageSender<GameMessage>>();
    loop = container.TryResolve<engine::FrameLoop>();
}

void UsageRequireUnitMessage::Start() {
    usable = Object().GetComponent<UsableModule>();
    if (usable) uses.Watch(*usable, [this] { Check(true); });
}

void UsageRequireUnitMessage::OnDestroy() {
    uses.Stop();
}

void UsageRequireUnitMessage::Check(bool active) {
    if (!active || !loop || !message || !gameMessenger) return;
    const auto now = static_cast<float>(loop->GetTime().UnscaledNow());
    if (now - lastMessageTime < mergeMessagesDuration) return;
    UsageRequireUnit* required = requiredUsage.Get();
    // A missing requiredUsage does not hold the message back; only one that answers true does.
    if (required && required->IsRequireUsageUnit()) return;
    auto* view = Object().GetComponent<ModuleView>();
    ModuleController* module = view ? view->Module() : nullptr;
    if (!module) return;
    // Stored after the module check, so a use without a module leaves the next message free to go
    // at once.
    lastMessageTime = now;
    gameMessenger->Send(message->With(module->Info().Icon()));
}

}  // namespace bw
