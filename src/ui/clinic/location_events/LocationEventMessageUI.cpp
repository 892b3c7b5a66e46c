#include "ui/clinic/location_events/LocationEventMessageUI.h"

#include "data/location_events/LocationEventId.h"
#include "engine/di/Container.h"
#include "logic/location_events/LocationEventsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

void LocationEventMessageUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    modalsInfo = container.TryResolve<ModalsInfo>();
    eventsController = container.TryResolve<LocationEventsController>();
    if (!eventsController) return;
    invoked = eventsController->OnInvokeEvent().Subscribe(
        Listener<const LocationEventId*, const ModuleDescriptor&, const ConsequenceResult&>(
            ListenerKey::Of<&LocationEventMessageUI::Queue>(this), Life(),
            [this](const LocationEventId* id, const ModuleDescriptor& module,
                   const ConsequenceResult& result) { Queue(id, module, result); }));
}

void LocationEventMessageUI::Queue(const LocationEventId* id, const ModuleDescriptor& module,
                                   const ConsequenceResult& result) {
    locationEventsInfo.emplace_back(id ? id->Name() : std::string(), module, result);
}

bool LocationEventMessageUI::TryGet(const OfferInfo*& offer) {
    offer = nullptr;
    if (locationEventsInfo.empty()) return false;
    // The remote record and the impressions are both read under the current name at every look-up, so a
    // new head of the queue is never judged by the interval, cap or day of the event shown before it.
    offerName = locationEventsInfo.front().Id();
    offer = CurrentOffer();
    return offer && IsAllowed();
}

ModalData LocationEventMessageUI::GetData() {
    const ModalInfo* info = FindOfferScreen(modalsInfo, DefaultName);
    IModalsController::Arguments arguments;
    if (!locationEventsInfo.empty()) {
        const LocationEventModalInfo& first = locationEventsInfo.front();
        arguments.push_back(ModalArgument::Hold(
            LocationEventModalInfo(OfferName(), first.ModuleDescriptor(), first.ConsequenceResult())));
        locationEventsInfo.pop_front();
    }
    return ModalData(info, std::move(arguments));
}

}  // namespace bw
