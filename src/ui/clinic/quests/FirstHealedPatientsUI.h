#pragma once

#include <string>

#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class IParamsContainer;
class ModalsInfo;
class ParamId;
class ParamsInfo;
class UnitId;
class UnitsInfo;

// The automatic offer "FirstPatients": once the location has discharged its first patient, the reward
// screen of that name, once per save; never for a player who began on an older version. The reward is
// the exit earning of one patient kind times a multiplier.
class FirstHealedPatientsUI final : public OfferModal, public IOfferValidator {
public:
    static constexpr const char* Name = "FirstPatients";

    // The location's counter of discharged patients.
    const ParamId* exitsCountId = nullptr;
    // The patient kind whose exit earning is the base of the reward.
    const UnitId* guestId = nullptr;
    int multiplierValue = 3;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    std::string OfferName() const override { return Name; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    // At most once per save.
    void SaveImpression() override { SaveAsOneTimeImpression(); }

    bool PatientsReleased() const;
    bool TryGetGuestsExitCount(double& count) const;
    double GetReward() const;

protected:
    void Start() override { SaveIsOldAplicationVersion(); }

private:
    const ModalsInfo* modalsInfo = nullptr;
    const UnitsInfo* units = nullptr;
    IParamsContainer* paramsContainer = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
};

}  // namespace bw
