/*
 * Switches a set of scene objects on once a module of the given kind is owned, unless a remote
 * balance value holds them off. Start subscribes to each such module and feeds its present state
 * through the same Activate that later changes use.
 */
#include "ui/widgets/ButtonActivator.h"

#include <algorithm>
#include <cctype>

#include "core/remote/KeyInfo.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "framework/extensions/To.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"

namespace bw {

void ButtonActivator::Inject(engine::Container& container) {
    location = container.TryResolve<LocationController>();
    keys = container.TryResolve<RemoteBalanceKeysInfo>();
    scopeLife = container.Life();
}

void ButtonActivator::Fields(engine::FieldVisitor& v) {
    v("moduleId", moduleId);
    v("remoteBalanceKey", remoteBalanceKey);
    v("activateElements", activateElements);
}

void ButtonActivator::Start() {
    if (!location || !scopeLife.IsAlive() || !moduleId) return;
    const std::vector<ModuleController*>* modules = nullptr;
    if (!location->ModuleTree().TryGet(moduleId, modules) || !modules || modules->empty()) return;
    for (ModuleController* module : *modules) {
        ownedChanged.push_back(
            module->Owned().OnChanged().Subscribe([this](const bool& owned) { Activate(owned); }));
        // The subscription reports changes only, so a module owned already has to be applied by
        // hand.
        Activate(module->IsOwned());
    }
}

// The callbacks capture this, so they must go with the component.
void ButtonActivator::OnDestroy() {
    ownedChanged.clear();
}

void ButtonActivator::Activate(bool owned) {
    const bool blank = std::ranges::all_of(
        remoteBalanceKey, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    KeyInfo* key = nullptr;
    if (!blank && keys && keys->TryGet(remoteBalanceKey, key) && key) {
        // A value below 1 or one that is no number switches the elements off, even for an owned
        // module. A blank or unknown key sets no condition.
        if (To::Int(key->Value()).value_or(0) < 1) {
            SetElementsActive(false);
            return;
        }
    }
    // Activation is one-way: losing ownership does not switch the elements off, and further owned
    // modules change nothing.
    if (isActive || !owned) return;
    isActive = true;
    SetElementsActive(true);
}

void ButtonActivator::SetElementsActive(bool value) const {
    for (const auto& element : activateElements) {
        if (engine::SceneObject* object = element.Get()) object->SetActive(value);
    }
}

}  // namespace bw
