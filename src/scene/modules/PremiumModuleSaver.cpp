/*
 * Passes a module's ownership on to the saved slot of premium modules. Start looks up the view on
 * its own object, subscribes to ownership changes and then saves the present state through the
 * same method.
 */
#include "scene/modules/PremiumModuleSaver.h"

#include "data/modules/PremiumModulesSlot.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"

namespace bw {

void PremiumModuleSaver::Inject(engine::Container& container) {
    slot = container.TryResolve<PremiumModulesSlot>();
}

void PremiumModuleSaver::Start() {
    view = Object().GetComponent<ModuleView>();
    ModuleController* module = view.Get() ? view->Module() : nullptr;
    if (!module) return;
    ownedChanged = module->Owned().OnChanged().Subscribe([this](const bool& owned) { Save(owned); });
    // Covers a module that is already owned when the scene starts, for which no change need
    // follow.
    Save(module->IsOwned());
}

// A loss of ownership ends here without touching the slot. The view is asked for again because its
// handle may have gone empty since Start.
void PremiumModuleSaver::Save(bool owned) {
    if (owned && slot && view.Get()) slot->TryOwnModule(view->Id());
}

}  // namespace bw
