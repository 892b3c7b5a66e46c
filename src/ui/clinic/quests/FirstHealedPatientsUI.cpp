/*
 * Decides when the first-patients offer may appear and builds the argument for its screen. TryGet
 * checks the offer, its impressions and the discharge counter. GetData packs the soft-money reward
 * and the current count into a FirstPatientsReward, which the modal resolves from its container.
 */
#include "ui/clinic/quests/FirstHealedPatientsUI.h"

#include <memory>

#include "data/economy/ImpressionInfo.h"
#include "data/params/IParam.h"
#include "data/params/IParamsContainer.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsInfo.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/locations/LocationController.h"
#include "ui/clinic/quests/FirstHealedPatientsModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

void FirstHealedPatientsUI::Fields(engine::FieldVisitor& v) {
    v("exitsCountId", exitsCountId);
    v("guestId", guestId);
    v("multiplierValue", multiplierValue);
}

void FirstHealedPatientsUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    modalsInfo = container.TryResolve<ModalsInfo>();
    units = container.TryResolve<UnitsInfo>();
    paramsContainer = container.TryResolve<IParamsContainer>();
    paramsInfo = container.TryResolve<ParamsInfo>();
}

// The count is set to 0 before any check, so a caller that ignores the result still gets a defined
// number.
bool FirstHealedPatientsUI::TryGetGuestsExitCount(double& count) const {
    count = 0;
    IParam* param = nullptr;
    if (!paramsContainer || !exitsCountId || !paramsContainer->TryGetParam(exitsCountId, param) || !param)
        return false;
    count = param->Value();
    return true;
}

bool FirstHealedPatientsUI::PatientsReleased() const {
    double count = 0;
    return TryGetGuestsExitCount(count) && count > 0;
}

// The offer is written even when the answer is false, so callers must go by the returned value.
bool FirstHealedPatientsUI::TryGet(const OfferInfo*& offer) {
    offer = CurrentOffer();
    if (!offer || IsShownImpression() || !IsAllowed() || !PatientsReleased()) return false;
    const ImpressionInfo* impression = GetImpressionInfo();
    // No impression record counts as not shown yet.
    return !impression || impression->TotalImpressionCount() < 1;
}

// Only the first exit effect counts: a value of 40 with the default multiplier of 3 gives 120. A
// missing unit or an empty effect list gives 0.
double FirstHealedPatientsUI::GetReward() const {
    std::shared_ptr<UnitInfo> unit;
    if (!units || !location || !units->TryGet(location->Id(), guestId, unit) || !unit) return 0;
    const auto effects = unit->ExitEffects().Effects();
    if (effects.empty()) return 0;
    return effects.front().Value() * multiplierValue;
}

ModalData FirstHealedPatientsUI::GetData() {
    FirstPatientsReward reward;
    const ParamInfo* soft = nullptr;
    if (paramsInfo && paramsInfo->TryGet(ParamIds::MoneySoft(), soft) && soft)
        reward.reward = std::make_shared<MoneyParam>(*soft, GetReward());
    else
        reward.reward = std::make_shared<MoneyParam>(ParamIds::MoneySoft(), GetReward());
    // The result can be ignored here, as a failed read leaves the count at 0.
    TryGetGuestsExitCount(reward.patientsExitCount);
    IModalsController::Arguments arguments;
    arguments.push_back(ModalArgument::Hold(std::move(reward)));
    return ModalData(FindOfferScreen(modalsInfo, Name), std::move(arguments));
}

}  // namespace bw
