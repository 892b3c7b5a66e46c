/*
 * Offers the first vacant location of the table and supplies the data for its screen. Start
 * decides once whether the offer is active, TryGet picks the location and names the offer after
 * it, and GetData passes that same location to the screen as its argument. GetData therefore
 * relies on an earlier TryGet that found a location.
 */
#include "ui/clinic/locations/OpenNewLocationUI.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationInfo.h"
#include "data/locations/LocationsInfo.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationsController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

void OpenNewLocationUI::Fields(engine::FieldVisitor& v) {
    v("offerModalName", offerModalName);
}

void OpenNewLocationUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    keys = container.TryResolve<RemoteBalanceKeysInfo>();
    modalsInfo = container.TryResolve<ModalsInfo>();
    locations = container.TryResolve<LocationsController>();
    locationsInfo = container.TryResolve<LocationsInfo>();
}

void OpenNewLocationUI::Start() {
    // Missing keys or an open type of 0 or less leave the offer inactive; the value is not read
    // again later.
    isActive = keys && keys->LocationOpenType() > 0;
}

bool OpenNewLocationUI::TryGet(const OfferInfo*& offer) {
    offer = nullptr;
    if (!locations || !locationsInfo || locations->VacantLocationIds().empty()) return false;
    // The vacant set is ordered by address; the table's order is the one the player sees on the map.
    std::shared_ptr<LocationInfo> first;
    for (const std::shared_ptr<LocationInfo>& record : locationsInfo->All()) {
        if (record && locations->IsVacant(record->Id())) {
            first = record;
            break;
        }
    }
    if (!first || !first->Id()) return false;
    // The location and the name are stored before CurrentOffer and IsAllowed run. With a locked
    // first record and vacant second and third ones, the second is taken and the name is "Open"
    // plus its id's name.
    locationInfo = first;
    offerName = "Open" + first->Id()->Name();
    offer = CurrentOffer();
    // The offer can be set even though the result is false, when it is inactive or not allowed, so
    // callers have to go by the result.
    return offer && isActive && IsAllowed();
}

ModalData OpenNewLocationUI::GetData() {
    IModalsController::Arguments arguments;
    if (locationInfo) arguments.push_back(ModalArgument::Of(*locationInfo));
    return ModalData(FindOfferScreen(modalsInfo, offerModalName), std::move(arguments));
}

}  // namespace bw
