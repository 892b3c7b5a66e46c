/*
 * Puts one counter over the first view of the isolator module and keeps its number current. Start
 * builds the overlay from the template, anchors it, finds its text and subscribes to the isolator;
 * every event then goes to UpdateCount. The number is counted afresh from the location's units
 * each time, so the event's own arguments are not used.
 */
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
    // The order of the tests matters: the list must be known to exist and hold something before
    // front() is read. Further views of the same module get no counter.
    if (!locationView || !overlayTemplate || !locationView->TryGet(isolatorModule, views) || !views ||
        views->empty() || !views->front())
        return;
    isolatorUI = overlayTemplate->Instantiate(GetWorld(), &Object());
    if (!isolatorUI) return;
    if (auto* anchor = isolatorUI->GetComponent<WorldAnchor>()) anchor->SetAnchor(&views->front()->Object());
    auto* text = isolatorUI->GetComponentInChildren<engine::UiText>();
    if (!text) return;
    countLabel = engine::Handle<engine::UiText>(text);
    // Without an isolator controller the count is still made once below, but no event renews it.
    if (isolator) {
        isolated = isolator->OnUnitIsolated.Subscribe(
            Listener<UnitController*, bool>(ListenerKey::Of<&IsolatorOverlay::UpdateCount>(this), Life(),
                                            [this](UnitController*, bool) { UpdateCount(); }));
    }
    // Picks up units already held before the subscription began.
    UpdateCount();
}

void IsolatorOverlay::UpdateCount() {
    engine::UiText* text = countLabel.Get();
    if (!isolatorUI || !text || !locationSlot) return;
    int count = 0;
    // Empty entries are skipped. Of three units, two of them with an expiration, the count is 2
    // and the label reads "2".
    for (const auto& unit : locationSlot->Units.Values()) {
        if (unit && unit->HasModuleExpiration()) ++count;
    }
    // At 0 the overlay is hidden, though the text is still set to "0"; the first held unit shows
    // it again.
    isolatorUI->SetActive(count > 0);
    // The scene text's widget is made once it is active; its field is what it then shows.
    text->text = std::to_string(count);
    if (text->Get()) text->Get()->SetText(text->text);
}

}  // namespace bw
