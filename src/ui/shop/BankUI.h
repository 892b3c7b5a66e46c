#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"

namespace bw {

class BankController;
class BonusesController;
class ModalsInfo;
struct BankReward;

// The bank screen as the automatic offer "OfflineIncome": offered once for each new (or newly confirmed)
// reward found while no bank countdown of the location runs. A player for whom the bank is off (the offer
// off, no bank bonus) collects no time away: the absence is reset whenever the location becomes active.
// Switched off (the tutorial's hold), it watches and offers nothing until it is switched on again.
class BankUI final : public OfferModal, public IOfferValidator {
public:
    static constexpr const char* Name = "OfflineIncome";

    void Inject(engine::Container& container) override;
    std::string OfferName() const override { return Name; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;
    void SaveImpression() override { OfferModal::SaveImpression(); }

    void UpdateReward(const BankReward& before, const BankReward& after);
    bool IsRewardUpdate() const { return isRewardUpdate; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Begins the watch of the bank reward (or, for a player without the bank, the reset of the absence).
    void Watch();
    void ResetAbsence(bool active);

    BankController* bank = nullptr;
    ModalsInfo* modalsInfo = nullptr;
    BonusesController* bonuses = nullptr;
    bool isRewardUpdate = false;
    engine::Subscription listening;
};

}  // namespace bw
