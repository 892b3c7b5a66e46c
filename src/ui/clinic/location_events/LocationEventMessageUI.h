#pragma once

#include <deque>
#include <string>

#include "engine/core/Subscription.h"
#include "ui/clinic/location_events/LocationEventModalInfo.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class LocationEventId;
class LocationEventsController;
class ModalsInfo;

// The automatic offer that tells the player of the location events that struck, one per turn of the offer
// pipeline and in striking order, each under the remote offer named after its event: its switch, interval
// and cap are that event's own. An event its offer does not allow now stays first and holds back the ones
// behind it; events not yet shown are lost with the location's UI.
class LocationEventMessageUI final : public OfferModal, public IOfferValidator {
public:
    static constexpr const char* DefaultName = "LocationEventMessageModal";

    void Inject(engine::Container& container) override;

    std::string OfferName() const override { return offerName; }
    bool TryGet(const OfferInfo*& offer) override;
    // The first queued event's screen; the event leaves the queue.
    ModalData GetData() override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

    size_t QueuedCount() const { return locationEventsInfo.size(); }

protected:
    void OnDestroy() override { invoked = {}; }

private:
    void Queue(const LocationEventId* id, const ModuleDescriptor& module, const ConsequenceResult& result);

    const ModalsInfo* modalsInfo = nullptr;
    LocationEventsController* eventsController = nullptr;
    std::string offerName;
    std::deque<LocationEventModalInfo> locationEventsInfo;
    engine::Subscription invoked;
};

}  // namespace bw
