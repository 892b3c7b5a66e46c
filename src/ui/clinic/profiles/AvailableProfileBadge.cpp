/*
 * Keeps a badge's number equal to the count of available profiles. The controller is injected
 * first; Start then subscribes to its changes and sets the first number, and without a controller
 * the badge is left to its base class.
 */
#include "ui/clinic/profiles/AvailableProfileBadge.h"

#include "engine/di/Container.h"
#include "logic/profiles/ProfilesAvailabilityController.h"

namespace bw {

void AvailableProfileBadge::Inject(engine::Container& container) {
    availabilities = container.TryResolve<ProfilesAvailabilityController>();
}

void AvailableProfileBadge::Start() {
    Badge::Start();
    if (!availabilities) return;
    // The changed profile and its state are ignored, because UpdateCount asks for the whole count
    // again and so can't drift from the controller.
    subscriptions.push_back(availabilities->OnAvailabilityChanged.Subscribe(
        Listener<const ProfileId*, const ProfilesAvailabilityController::Availability&>(
            ListenerKey::Of<&AvailableProfileBadge::UpdateCount>(this), Life(),
            [this](const ProfileId*, const ProfilesAvailabilityController::Availability&) {
                UpdateCount();
            })));
    UpdateCount();
}

void AvailableProfileBadge::OnDestroy() {
    subscriptions.clear();
}

void AvailableProfileBadge::UpdateCount() {
    if (availabilities) SetMissed(static_cast<int>(availabilities->AvailableProfilesCount()));
}

}  // namespace bw
