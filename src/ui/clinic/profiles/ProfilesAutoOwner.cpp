/*
 * Turns a click on the open button into ownership of the available profiles. Inject supplies the
 * controller, the balance keys and the offers, Start connects the click, and SetOwnerProfiles does
 * the work; being public, it can also be called without a click.
 */
#include "ui/clinic/profiles/ProfilesAutoOwner.h"

#include <exception>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/economy/RemoteOffersInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiButton.h"
#include "logic/profiles/ProfilesAvailabilityController.h"

namespace bw {

void ProfilesAutoOwner::Fields(engine::FieldVisitor& v) {
    v("openButton", openButton);
}

void ProfilesAutoOwner::Inject(engine::Container& container) {
    availabilities = container.TryResolve<ProfilesAvailabilityController>();
    keys = container.TryResolve<RemoteBalanceKeysInfo>();
    offers = container.TryResolve<RemoteOffersInfo>();
}

void ProfilesAutoOwner::Start() {
    engine::UiButton* button = openButton.Get();
    if (engine::Button* control = button ? button->Get() : nullptr)
        clicked = control->OnClick.Connect([this] { SetOwnerProfiles(); });
}

void ProfilesAutoOwner::OnDestroy() {
    clicked.Reset();
}

void ProfilesAutoOwner::SetOwnerProfiles() {
    // Any open type below 1 leaves ownership untouched, as does a missing controller or key table.
    // Missing offers do not stop the run: no profile is then held back.
    if (!availabilities || !keys || keys->LocationOpenType() < 1) return;
    try {
        for (const ProfileId* profile : availabilities->AvailableProfileIds()) {
            if (!profile) continue;
            const OfferInfo* offer = nullptr;
            // A profile announced by an active offer stays available for it.
            if (offers && offers->TryGetOffer(profile->Name(), offer) && offer && offer->Status()) continue;
            availabilities->SetOwned(*profile);
        }
    } catch (...) {
        // The try block surrounds the whole loop, so an exception skips the remaining profiles,
        // while those already passed to SetOwned are not rolled back here.
        engine::Log::Exception(std::current_exception(), Object().Name());
    }
}

}  // namespace bw
