#pragma once

#include <string>

#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class ModalsInfo;
class ProfileInfo;
class ProfilesAvailabilityController;
class ProfilesInfo;
class ProfilesSlot;
class RemoteBalanceKeysInfo;

// The automatic offer of a newly available profile, in the location-open mode ("location_open_type" above
// 0, read when the validator starts): the first available profile not yet owned that the current clinic
// offers, under the remote offer of the profile's name, at most once per profile; then the next one.
class ResearchNewProfileCompleteUI final : public OfferModal, public IOfferValidator {
public:
    std::string offerModalName;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    std::string OfferName() const override { return offerName; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { SaveAsOneTimeImpression(); }

    bool HasAvailabilitiesProfiles();
    // The current clinic's row of the first available profile not yet owned; none without one.
    const ProfileInfo* GetProfile() const;

protected:
    void Start() override;

private:
    const RemoteBalanceKeysInfo* keys = nullptr;
    const ModalsInfo* modalsInfo = nullptr;
    ProfilesAvailabilityController* availabilities = nullptr;
    const ProfilesSlot* profilesSlot = nullptr;
    const ProfilesInfo* profilesInfo = nullptr;
    std::string offerName;
    bool isActive = false;
};

}  // namespace bw
