/*
 * Decides whether a location's greeting may be offered and builds the modal data for it. TryGet is
 * the gate, and GetData picks the screen and adds the location's record as its argument. The
 * active flag is read from the remote keys once, in Start, so TryGet refuses until then and a
 * later change of the key has no effect.
 */
#include "ui/clinic/locations/WelcomeLocationUI.h"

#include <algorithm>
#include <memory>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/economy/ImpressionInfo.h"
#include "data/locations/LocationInfo.h"
#include "data/locations/LocationsInfo.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

void WelcomeLocationUI::Fields(engine::FieldVisitor& v) {
    v("ignoreLocations", ignoreLocations);
    v("offerModalName", offerModalName);
}

void WelcomeLocationUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    keys = container.TryResolve<RemoteBalanceKeysInfo>();
    modalsInfo = container.TryResolve<ModalsInfo>();
    locationsInfo = container.TryResolve<LocationsInfo>();
}

void WelcomeLocationUI::Start() {
    isActive = keys && keys->LocationOpenType() > 0;
}

std::string WelcomeLocationUI::OfferName() const {
    // An id named "North" gives "WelcomeNorth"; without a location or an id the name is plain
    // "Welcome".
    return location && location->Id() ? "Welcome" + location->Id()->Name() : std::string("Welcome");
}

bool WelcomeLocationUI::TryGet(const OfferInfo*& offer) {
    // Written before the checks, so the offer can be set even when the result is false: go by the
    // result.
    offer = CurrentOffer();
    if (!offer || !location || !location->Id()) return false;
    if (!location->IsActive() || !isActive || IsShownImpression()) return false;
    if (std::find(ignoreLocations.begin(), ignoreLocations.end(), location->Id()) != ignoreLocations.end())
        return false;
    if (!IsAllowed()) return false;
    // No impression record counts as never shown, while a total of 1 or more refuses the offer.
    const ImpressionInfo* impression = GetImpressionInfo();
    return !impression || impression->TotalImpressionCount() < 1;
}

ModalData WelcomeLocationUI::GetData() {
    IModalsController::Arguments arguments;
    std::shared_ptr<LocationInfo> record;
    // When no record is found, the modal data is still returned, with an empty argument list.
    if (locationsInfo && location && locationsInfo->TryGet(location->Id(), record) && record)
        arguments.push_back(ModalArgument::Of(*record));
    return ModalData(FindOfferScreen(modalsInfo, offerModalName), std::move(arguments));
}

}  // namespace bw
