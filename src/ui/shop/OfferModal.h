#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class ImpressionInfo;
class LocationController;
class OfferInfo;
class OffersSlot;
class RemoteOffersInfo;
class TimeController;
class VersionController;

// The base of every automatic pop-up offer of the UI: it reads its offer's remote settings (switch,
// minimum interval, daily cap) and keeps the offer's impressions in the offers slot. An offer without
// remote settings counts as switched on, without interval or cap; so does one never shown.
class OfferModal : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

    // The offer's name; every offer names itself.
    virtual std::string OfferName() const { return {}; }
    // Whether the minimum interval since the last show has passed; otherwise the seconds left.
    virtual bool TryIntervalExpired(double& remainingTime);
    // Whether the daily cap allows a show; a window that has passed is reset here.
    virtual bool IsDayCapExpired();
    // One show now at the current location.
    virtual void SaveImpression();

    // The remote record of the offer and its record in the slot, looked up at every read: a cached
    // pointer would dangle once the remote offers or the slot's records are replaced.
    const OfferInfo* CurrentOffer() const;
    ImpressionInfo* GetImpressionInfo() const;
    bool IsEnabled();
    bool IsAllowed();
    bool IsShownImpression() const;
    void SaveAsOneTimeImpression();
    // Players who began with an older version never get this offer.
    void SaveIsOldAplicationVersion();

protected:
    // Injected dependencies, nullptr outside a game scope.
    RemoteOffersInfo* offersInfo = nullptr;
    TimeController* time = nullptr;
    OffersSlot* slot = nullptr;
    LocationController* location = nullptr;
    VersionController* version = nullptr;
};

}  // namespace bw
