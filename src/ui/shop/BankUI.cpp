#include "ui/shop/BankUI.h"

#include "core/time/TimeController.h"
#include "engine/di/Container.h"
#include "engine/text/TimeSpan.h"
#include "logic/economy/BankController.h"
#include "logic/economy/BonusesController.h"
#include "logic/locations/LocationController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

void BankUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    bank = container.TryResolve<BankController>();
    modalsInfo = container.TryResolve<ModalsInfo>();
    bonuses = container.TryResolve<BonusesController>();
}

void BankUI::Start() {
    Watch();
}

void BankUI::OnEnable() {
    // Switched back on after its start (a lesson held the offer back): the watch begins again.
    if (IsStarted()) Watch();
}

void BankUI::OnDisable() {
    // While off it neither watches the reward nor offers one it had seen.
    listening = {};
    isRewardUpdate = false;
}

void BankUI::Watch() {
    listening = {};
    const bool bankBonus = bonuses && bonuses->AnyBankIsActive();
    if (bank && ((CurrentOffer() && IsEnabled()) || bankBonus)) {
        listening = bank->Reward().OnChange().Subscribe(
            [this](const BankReward& before, const BankReward& after) { UpdateReward(before, after); });
        UpdateReward(BankReward{}, bank->Reward().Value());
        return;
    }
    if (!location) return;
    listening = location->OnActivated().Subscribe([this](bool active) { ResetAbsence(active); });
    ResetAbsence(location->IsActive());
}

void BankUI::OnDestroy() {
    listening = {};
}

void BankUI::ResetAbsence(bool active) {
    if (active && location) location->Absence().Reset();
}

void BankUI::UpdateReward(const BankReward& before, const BankReward& after) {
    if (!after.IsAny()) return;
    if (before.IsAny() && (before.Absence.IsVerified || !after.Absence.IsVerified)) return;
    engine::TimeSpan left;
    // A running countdown of the location's own name means the player is already being paid for it.
    isRewardUpdate = !(time && location && location->Id() && time->TryGetTimer(location->Id()->Name(), left));
}

bool BankUI::TryGet(const OfferInfo*& offer) {
    offer = CurrentOffer();
    if (!offer || !isRewardUpdate) return false;
    if (IsAllowed()) return true;
    double remaining = 0;
    return !IsEnabled() && bonuses && bonuses->AnyBankIsActive() && TryIntervalExpired(remaining) &&
           IsDayCapExpired();
}

ModalData BankUI::GetData() {
    isRewardUpdate = false;
    return ModalData(FindOfferScreen(modalsInfo, Name), {});
}

}  // namespace bw
