/*
 * Turns a module's level and ownership changes into scene events and switches the owned effects.
 * Start reads the current state and then listens; without a module view or controller it stays
 * idle. The stored start level decides whether a level change counts as the purchase or as an
 * upgrade.
 */
#include "scene/modules/ModuleLevelEffectView.h"

#include "engine/objects/HandleField.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"

namespace bw {

void ModuleLevelEffectView::Fields(engine::FieldVisitor& v) {
    v("ignoreOnChange", ignoreOnChange);
    v("onOwned", onOwned);
    v("onOwn", onOwn);
    v("onUpgrade", onUpgrade);
    v("ownedEffects", ownedEffects);
}

void ModuleLevelEffectView::Start() {
    auto* view = Object().GetComponent<ModuleView>();
    module = view ? view->Module() : nullptr;
    if (!module) return;
    startLevel = module->LevelValue();
    levelChanged = module->Level().OnChanged().Subscribe([this](const int32_t& level) { OnLevel(level); });
    ownedChanged = module->Owned().OnChanged().Subscribe([this](const bool& owned) { OnOwnership(owned); });
    if (module->IsOwned() && !ignoreOnChange) onOwn.Invoke(*this);
    // Sets the effects for the state found at the start, even with ignoreOnChange.
    OnOwnership(module->IsOwned());
}

void ModuleLevelEffectView::OnDestroy() {
    levelChanged.Reset();
    ownedChanged.Reset();
}

void ModuleLevelEffectView::OnOwnership(bool owned) {
    for (const auto& effect : ownedEffects) {
        if (engine::SceneObject* object = effect.Get()) object->SetActive(owned);
    }
}

void ModuleLevelEffectView::OnLevel(int32_t level) {
    // Ownership must already be set when the level change arrives, or neither event is raised.
    if (!module->IsOwned() || ignoreOnChange) return;
    // Starting at 0, a change to 1 raises onOwned and stores 1; the change to 2 then raises
    // onUpgrade.
    if (startLevel != 0) {
        onUpgrade.Invoke(*this);
    } else if (level != 0) {
        onOwned.Invoke(*this);
        startLevel = level;
    }
}

}  // namespace bw
