#pragma once

#include <string>
#include <vector>

#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class LocationId;
class LocationsInfo;
class ModalsInfo;
class RemoteBalanceKeysInfo;

// The automatic greeting of a location, in the location-open mode: once per location the player is in
// (the remote offer "Welcome" + its id, kept among the one-time impressions once shown), never in the
// locations of `ignoreLocations`.
class WelcomeLocationUI final : public OfferModal, public IOfferValidator {
public:
    std::vector<const LocationId*> ignoreLocations;
    std::string offerModalName;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    std::string OfferName() const override;
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { SaveAsOneTimeImpression(); }

protected:
    void Start() override;

private:
    const RemoteBalanceKeysInfo* keys = nullptr;
    const ModalsInfo* modalsInfo = nullptr;
    const LocationsInfo* locationsInfo = nullptr;
    bool isActive = false;
};

}  // namespace bw
