/*
 * Gathers rooms as they become owned and passes them on as one offer. Inject subscribes to the
 * ownership of the congratulated rooms; OwnedChanged then queues the rooms that the remote keys
 * let through. TryGet only reports whether the queue has something to show, while GetData packs
 * the queue into the modal's argument and empties it. Both lists of kinds have to be filled before
 * Inject and OwnedChanged read them.
 */
#include "ui/clinic/events/NewBuildingUI.h"

#include <algorithm>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/modules/ModuleId.h"
#include "data/modules/ModuleIds.h"
#include "engine/di/Container.h"
#include "framework/extensions/To.h"
#include "logic/modules/ModuleController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

bool RemoteBalanceActiveModuleInfo::TryPassed(const RemoteBalanceKeysInfo& keys) const {
    if (key.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    KeyInfo* found = nullptr;
    if (!keys.TryGet(key, found) || !found) return true;
    // A value that does not parse as an integer fails the test, unlike a missing key, which passes
    // it.
    const std::optional<int32_t> value = To::Int(found->Value());
    return value && *value > 0;
}

void RemoteBalanceActiveModuleInfo::Fields(engine::FieldVisitor& v) {
    v("moduleId", moduleId);
    v("key", key);
}

CompletedModulesInfo::CompletedModulesInfo(const std::vector<ModuleView*>& views) {
    for (ModuleView* view : views) {
        if (view) completeModules.emplace_back(view, view->Life());
    }
}

ModuleView* CompletedModulesInfo::GetModule(size_t index) const {
    // The bounds are tested before the element is read. Count still includes views that have gone,
    // so a caller looping up to it must expect null.
    if (index >= completeModules.size() || !completeModules[index].second.IsAlive()) return nullptr;
    return completeModules[index].first;
}

void NewBuildingUI::Fields(engine::FieldVisitor& v) {
    v("modulesCongratulations", modulesCongratulations);
    v("activeModuleInfos", activeModuleInfos);
}

void NewBuildingUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    locationView = container.TryResolve<LocationView>();
    modalsInfo = container.TryResolve<ModalsInfo>();
    keys = container.TryResolve<RemoteBalanceKeysInfo>();
    // Cleared first, so a second Inject does not leave two listeners on one room.
    ownedListeners.clear();
    allModules.clear();
    if (!locationView) return;
    for (ModuleView* view : locationView->ModuleViews()) {
        if (!view || std::find(modulesCongratulations.begin(), modulesCongratulations.end(), view->Id()) ==
                         modulesCongratulations.end())
            continue;
        allModules.push_back(view);
        ModuleController* module = view->Module();
        if (!module) continue;
        ownedListeners.push_back(module->Owned().OnChanged().Subscribe(
            Listener<const bool&>(ListenerKey::Of<&NewBuildingUI::OwnedChanged>(this), view->Life(),
                                  [this, view](const bool& owned) { OwnedChanged(*view, owned); })));
    }
}

bool NewBuildingUI::IsActive(const ModuleId* kind) const {
    for (const RemoteBalanceActiveModuleInfo& entry : activeModuleInfos) {
        if (entry.moduleId != kind) continue;
        // The first entry for a kind decides; later entries for the same kind are not read. A kind
        // without an entry counts as active.
        return !keys || entry.TryPassed(*keys);
    }
    return true;
}

void NewBuildingUI::OwnedChanged(ModuleView& view, bool owned) {
    // The remote key is read when the room becomes owned, not when the pop-up is shown.
    if (owned && IsActive(view.Id())) moduleOwnedViews.push_back(&view);
}

bool NewBuildingUI::TryGet(const OfferInfo*& offer) {
    offer = CurrentOffer();
    return IsAllowed() && offer && !moduleOwnedViews.empty();
}

ModalData NewBuildingUI::GetData() {
    IModalsController::Arguments arguments;
    arguments.push_back(ModalArgument::Hold(CompletedModulesInfo(moduleOwnedViews)));
    // Emptied only after the argument has taken its views; from here TryGet returns false until
    // another room is queued.
    moduleOwnedViews.clear();
    return ModalData(FindOfferScreen(modalsInfo, Name), std::move(arguments));
}

}  // namespace bw
