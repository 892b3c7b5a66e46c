#include "ui/clinic/item_overlays/IsolatorOverlay.h"

#include <string>

#include "data/locations/LocationSlot.h"
#include "data/modules/ModuleIds.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "logic/units/IsolatorController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/layout/WorldAnchor.h"

namespace bw {

void IsolatorOverlay::Fields(engine::FieldVisitor& v) {
    v("isolatorModule", isolatorModule);
    v("overlayTemplate", overlayTemplate);
}

void IsolatorOverlay::Inject(engine::Container& container) {
    locationView = container.TryResolve<LocationView>();
    locationSlot = container.TryResolve<LocationSlot>();
    isolator = container.TryResolve<IsolatorController>();
}

void IsolatorOverlay::Start() {
    const std::vector<ModuleView*>* views = nullptr;
    if (!locationView || !overlayTemplate || !locationView->TryGet(isolatorModule, views) || !views ||
        views->empty() || !views->front())
        return;
    isolatorUI = overlayTemplate->Instantiate(GetWorld(), &Object());
    if (!isolatorUI) return;
    if (auto* anchor = isolatorUI->GetComponent<WorldAnchor>()) anchor->SetAnchor(&views->front()->Object());
    // The scene text makes its widget once active; the counter writes through the widget.
    auto* text = isolatorUI->GetComponentInChildren<engine::UiText>();
    countLabel = text ? text->Get() : nullptr;
    if (!countLabel) return;
    if (isolator) {
        isolated = isolator->OnUnitIsolated.Subscribe(
            Listener<UnitController*, bool>(ListenerKey::Of<&IsolatorOverlay::UpdateCount>(this), Life(),
                                            [this](UnitController*, bool) { UpdateCount(); }));
    }
    UpdateCount();
}

void IsolatorOverlay::UpdateCount() {
    if (!isolatorUI || !countLabel || !locationSlot) return;
    int count = 0;
    for (const auto& unit : locationSlot->Units.Values()) {
        if (unit && unit->HasModuleExpiration()) ++count;
    }
    isolatorUI->SetActive(count > 0);
    countLabel->SetText(std::to_string(count));
}

}  // namespace bw
