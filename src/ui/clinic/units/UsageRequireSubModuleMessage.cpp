/*
 * Start finds the part by its id and, if it exists unbought beside a UsableModule, watches for
 * uses, each of which runs Check. Check goes through the time window, ownership, staff and param
 * in turn and sends the message when none of them holds it back. Once the part is owned, the watch
 * is stopped.
 */
#include "ui/clinic/units/UsageRequireSubModuleMessage.h"

#include "core/messages/IMessageSender.h"
#include "data/messages/GameMessage.h"
#include "data/modules/ModuleInfo.h"
#include "data/params/IParam.h"
#include "data/profiles/RecoveryMessage.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "scene/modules/UsableModule.h"
#include "ui/clinic/UsageRequireUnit.h"

namespace bw {

void UsageRequireSubModuleMessage::Fields(engine::FieldVisitor& v) {
    v("requiredUsage", requiredUsage);
    v("message", message);
    v("mergeMessagesDuration", mergeMessagesDuration);
    v("subModuleId", subModuleId);
    v("checkParamModule", checkParamModule);
    v("recoveryParamId", recoveryParamId);
}

void UsageRequireSubModuleMessage::Inject(engine::Container& container) {
    gameMessenger = container.TryResolve<IMessageSender<GameMessage>>();
    loop = container.TryResolve<engine::FrameLoop>();
}

// Compares ids by pointer and returns the first match; null until Start has set moduleView, or
// without an id.
ModuleView* UsageRequireSubModuleMessage::FindSubmodule() const {
    if (!moduleView || !subModuleId) return nullptr;
    for (ModuleView* view : moduleView->Submodules()) {
        if (view && view->Id() == subModuleId) return view;
    }
    return nullptr;
}

void UsageRequireSubModuleMessage::Start() {
    moduleView = Object().GetComponent<ModuleView>();
    ModuleView* submodule = FindSubmodule();
    ModuleController* part = submodule ? submodule->Module() : nullptr;
    auto* usable = Object().GetComponent<UsableModule>();
    if (!part || part->IsOwned() || !usable) return;
    // Set before Watch, because a use that is already active may run Check during that call, and
    // Check gives up without this handle.
    submoduleView = submodule;
    uses.Watch(*usable, [this] { Check(true); });
    owned = part->Owned().OnChanged().Subscribe(Listener<const bool&>(
        ListenerKey::Of<&UsageRequireSubModuleMessage::Start>(this), Life(), [this](const bool& isOwned) {
            if (isOwned) uses.Stop();
        }));
}

void UsageRequireSubModuleMessage::OnDestroy() {
    uses.Stop();
    owned = {};
}

void UsageRequireSubModuleMessage::Check(bool active) {
    if (!active || !loop || !message || !gameMessenger) return;
    const auto now = static_cast<float>(loop->GetTime().UnscaledNow());
    // With 30, a message at 100 s silences checks until 130 s, when the difference is no longer
    // below the limit.
    if (now - lastMessageTime < mergeMessagesDuration) return;
    ModuleView* kept = submoduleView.Get();
    ModuleController* part = kept ? kept->Module() : nullptr;
    if (!part || part->IsOwned() || !part->Parent() || !part->Parent()->IsOwned()) return;
    UsageRequireUnit* required = requiredUsage.Get();
    if (!required || !required->IsRequireUsageUnit()) return;
    ModuleView* submodule = FindSubmodule();
    if (!submodule || !submodule->Module()) return;
    ModuleView* checked = checkParamModule.Get();
    IParam* param = nullptr;
    // Only a param that is found and above 0 holds the message back; a missing module, id or param
    // lets it through.
    if (checked && checked->Module() && recoveryParamId &&
        checked->Module()->TryGetParam(recoveryParamId, param) && param && param->Value() > 0)
        return;
    // Recorded only when a message goes out, so a check that fails above does not open a new
    // silent window.
    lastMessageTime = now;
    gameMessenger->Send(message->With(submodule->Module()->Info().Icon()));
}

}  // namespace bw
