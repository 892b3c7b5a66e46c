/*
 * Deactivates the object of a module when a remote key holds no positive whole number. Start
 * subscribes to the module's ownership and checks once at once; each later change runs the same
 * check, which reads the key anew and ignores the ownership value itself.
 */
#include "scene/modules/ModuleViewRemoteBalance.h"

#include <algorithm>
#include <cctype>

#include "core/remote/KeyInfo.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "framework/extensions/To.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"

namespace bw {

void ModuleViewRemoteBalance::Inject(engine::Container& container) {
    keys = container.TryResolve<RemoteBalanceKeysInfo>();
}

void ModuleViewRemoteBalance::Fields(engine::FieldVisitor& v) {
    v("remoteKey", remoteKey);
}

void ModuleViewRemoteBalance::Start() {
    ModuleView* view = Object().GetComponent<ModuleView>();
    if (!view) return;
    if (ModuleController* module = view->Module())
        ownedChanged = module->Owned().OnChanged().Subscribe([this](const bool&) { Check(); });
    Check();
}

// An empty key counts as blank, since all_of holds for an empty range. The cast to unsigned char
// is needed because isspace is undefined for negative char values.
void ModuleViewRemoteBalance::Check() {
    const bool blank = std::ranges::all_of(
        remoteKey, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    KeyInfo* key = nullptr;
    if (blank || !keys || !keys->TryGet(remoteKey, key) || !key) return;
    // A value that does not convert counts as 0 and so switches the module off like "0" does; "1"
    // leaves the object untouched.
    if (To::Int(key->Value()).value_or(0) <= 0) Object().SetActive(false);
}

}  // namespace bw
