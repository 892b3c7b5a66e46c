/*
 * Gives the player a way out of a location whose event has ended. Start ties the button to Return,
 * which asks for a change of location and then hides the screen.
 */
#include "ui/clinic/events/RealEventEndedModal.h"

#include "data/locations/LocationInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "logic/locations/LocationsController.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"

namespace bw {

void RealEventEndedModal::Fields(engine::FieldVisitor& v) {
    v("returnButton", returnButton);
}

void RealEventEndedModal::Inject(engine::Container& container) {
    locations = container.TryResolve<LocationsController>();
}

void RealEventEndedModal::Start() {
    UiButtonPlus* button = returnButton.Get();
    if (!button || !button->Get()) {
        engine::Log::Error("RealEventEndedModal has no returnButton", Object().Name());
        return;
    }
    click = button->Get()->OnClick.Connect([this] { Return(); });
}

void RealEventEndedModal::Return() {
    if (locations) {
        for (LocationController* owned : locations->OwnedLocations()) {
            // Unlisted locations are passed over, so the event location itself cannot be picked
            // when it is not listed.
            if (!owned || !owned->Info().IsListed() || !locations->IsOwned(owned->Id())) continue;
            locations->TrySetLocation(owned->Id());
            break;
        }
    }
    // Hidden in every case, even when no location qualified or there is no locations controller.
    if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
}

}  // namespace bw
