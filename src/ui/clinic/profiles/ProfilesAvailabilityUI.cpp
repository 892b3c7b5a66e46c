/*
 * Keeps a label showing how many profiles are owned out of the known total. Start subscribes to
 * the controller's availability event and draws once; after that each event leads back to
 * UpdateCount, which reads both numbers afresh.
 */
#include "ui/clinic/profiles/ProfilesAvailabilityUI.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiText.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/clinic/profiles/ProfileWidgets.h"

namespace bw {

void ProfilesAvailabilityUI::Fields(engine::FieldVisitor& v) {
    v("ownedCount", ownedCount);
}

void ProfilesAvailabilityUI::Inject(engine::Container& container) {
    availabilities = container.TryResolve<ProfilesAvailabilityController>();
}

void ProfilesAvailabilityUI::Start() {
    // Without a label there is nothing to redraw, so the component reports it and does not
    // subscribe.
    if (!ownedCount) {
        engine::Log::Error("The owned profiles' count has no label", Object().Name());
        return;
    }
    if (!availabilities) return;
    subscriptions.push_back(availabilities->OnAvailabilityChanged.Subscribe(
        Listener<const ProfileId*, const ProfilesAvailabilityController::Availability&>(
            ListenerKey::Of<&ProfilesAvailabilityUI::UpdateCount>(this), Life(),
            [this](const ProfileId*, const ProfilesAvailabilityController::Availability&) {
                // The event's profile and state are ignored, since the counts are taken from the
                // controller.
                UpdateCount();
            })));
    // The event covers changes only, so the first value has to be drawn here.
    UpdateCount();
}

void ProfilesAvailabilityUI::OnDestroy() {
    subscriptions.clear();
}

void ProfilesAvailabilityUI::UpdateCount() {
    if (!availabilities) return;
    // With 3 owned out of 12 the label reads "3/12".
    ProfileWidgets::Write(ownedCount, std::to_string(availabilities->OwnedProfilesCount()) + "/" +
                                          std::to_string(availabilities->ProfilesCount()));
}

}  // namespace bw
