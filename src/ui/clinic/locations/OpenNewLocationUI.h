#pragma once

#include <memory>
#include <string>

#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class LocationInfo;
class LocationsController;
class LocationsInfo;
class ModalsInfo;
class RemoteBalanceKeysInfo;

// The automatic offer to open the next location, in the location-open mode ("location_open_type" above
// 0, read when the validator starts): while a location is vacant, the first of them in the table's order,
// under the remote offer "Open" + its id. The offer's switch, interval and cap apply to that name, so a
// second vacant location is not held back by the first one's shows.
class OpenNewLocationUI final : public OfferModal, public IOfferValidator {
public:
    std::string offerModalName;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    std::string OfferName() const override { return offerName; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

    const LocationInfo* Location() const { return locationInfo.get(); }

protected:
    void Start() override;

private:
    const RemoteBalanceKeysInfo* keys = nullptr;
    const ModalsInfo* modalsInfo = nullptr;
    LocationsController* locations = nullptr;
    const LocationsInfo* locationsInfo = nullptr;
    std::string offerName;
    std::shared_ptr<LocationInfo> locationInfo;
    bool isActive = false;
};

}  // namespace bw
