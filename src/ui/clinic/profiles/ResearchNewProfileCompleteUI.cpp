/*
 * Decides whether a newly available profile should be offered now, and supplies the data for the
 * screen that offers it. TryGet finds the profile, takes its name as the offer's name and then
 * runs the checks inherited from OfferModal. GetData looks the profile up again, so it reflects
 * the moment of the call.
 */
#include "ui/clinic/profiles/ResearchNewProfileCompleteUI.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/economy/ImpressionInfo.h"
#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfileInfo.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/ProfilesSlot.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationController.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

void ResearchNewProfileCompleteUI::Fields(engine::FieldVisitor& v) {
    v("offerModalName", offerModalName);
}

// The base goes first and resolves its own services; the location used by GetProfile is inherited
// and not set here.
void ResearchNewProfileCompleteUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    keys = container.TryResolve<RemoteBalanceKeysInfo>();
    modalsInfo = container.TryResolve<ModalsInfo>();
    availabilities = container.TryResolve<ProfilesAvailabilityController>();
    profilesSlot = container.TryResolve<ProfilesSlot>();
    profilesInfo = container.TryResolve<ProfilesInfo>();
}

void ResearchNewProfileCompleteUI::Start() {
    isActive = keys && keys->LocationOpenType() > 0;
}

// Only the first id that is not owned is looked up. With A owned and B and C available, B decides:
// if the current clinic has no row for B, the result is null and C is not tried. Without a
// profiles slot no id counts as owned.
const ProfileInfo* ResearchNewProfileCompleteUI::GetProfile() const {
    if (!availabilities || !profilesInfo || !location) return nullptr;
    for (const ProfileId* id : availabilities->AvailableProfileIds()) {
        if (!id || (profilesSlot && profilesSlot->IsOwned(*id))) continue;
        const ProfileInfo* row = nullptr;
        return profilesInfo->TryGet(location->Id(), id, row) ? row : nullptr;
    }
    return nullptr;
}

bool ResearchNewProfileCompleteUI::HasAvailabilitiesProfiles() {
    const ProfileInfo* row = GetProfile();
    offerName = row && row->Id() ? row->Id()->Name() : std::string();
    return row != nullptr;
}

// HasAvailabilitiesProfiles has to run first, because it refreshes the name that OfferName
// reports. Callers must go by the returned value, since the offer can be set even when the result
// is false.
bool ResearchNewProfileCompleteUI::TryGet(const OfferInfo*& offer) {
    offer = nullptr;
    if (!HasAvailabilitiesProfiles() || IsShownImpression() || !isActive) return false;
    offer = CurrentOffer();
    if (!offer || !IsAllowed()) return false;
    const ImpressionInfo* impression = GetImpressionInfo();
    // An offer without an impression record passes, as does a count of 0; a count of 1 already
    // refuses it.
    return !impression || impression->TotalImpressionCount() <= 0;
}

ModalData ResearchNewProfileCompleteUI::GetData() {
    IModalsController::Arguments arguments;
    // The screen holds its own copy of the row: the remote table may replace its rows meanwhile.
    if (const ProfileInfo* row = GetProfile()) {
        arguments.push_back(ModalArgument::Hold(*row));
        // The record is the table's own, kept across its loads.
        if (row->Common())
            arguments.push_back(ModalArgument::Of(const_cast<CommonProfileInfo&>(*row->Common())));
    }
    return ModalData(FindOfferScreen(modalsInfo, offerModalName), std::move(arguments));
}

}  // namespace bw
