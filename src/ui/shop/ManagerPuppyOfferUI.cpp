/*
 * Offers a manager in answer to a particular job. `isActive` links the steps: a job start sets or
 * clears it, TryGet requires it, and GetData clears it once the offer's data is taken. GetData
 * therefore belongs after a successful TryGet.
 */
#include "ui/shop/ManagerPuppyOfferUI.h"

#include "data/economy/Bonus.h"
#include "data/economy/Bonuses.h"
#include "data/params/IParam.h"
#include "data/params/ParamIds.h"
#include "data/schedule/JobIds.h"
#include "data/schedule/JobInfo.h"
#include "engine/di/Container.h"
#include "logic/economy/BonusesController.h"
#include "logic/locations/LocationController.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OfferModalInfo.h"

namespace bw {

void ManagerPuppyOfferUI::Fields(engine::FieldVisitor& v) {
    BaseOfferUI::Fields(v);
    v("offerName", offerName);
    v("groupId", groupId);
    v("managerBonus", managerBonus);
    v("paramConditions", paramConditions);
    v("showJobId", showJobId);
    v("iapVariants", iapVariants);
}

void ManagerPuppyOfferUI::Inject(engine::Container& container) {
    BaseOfferUI::Inject(container);
    schedule = container.TryResolve<ScheduleController>();
}

void ManagerPuppyOfferUI::Start() {
    if (!schedule) return;
    jobStarted = schedule->OnJobStarted.Subscribe(
        Listener<JobController&>(ListenerKey::Of<&ManagerPuppyOfferUI::CheckFinishedJob>(this), Life(),
                                 [this](JobController& job) { CheckFinishedJob(job); }));
    // Without this catch-up `isActive` keeps its current value until the next job starts. With it,
    // the flag is rebuilt from the jobs already running.
    if (!CatchesRunningJob()) return;
    isActive = false;
    for (const auto& job : schedule->ActiveJobs()) {
        if (job && job->Info().Id() == showJobId) isActive = true;
    }
}

void ManagerPuppyOfferUI::OnDestroy() {
    jobStarted.Reset();
}

void ManagerPuppyOfferUI::CheckFinishedJob(JobController& job) {
    // Each job start overwrites the flag, so only the latest one counts: the awaited job sets it,
    // and a different job starting afterwards clears it again.
    isActive = location && location->IsActive() && job.Info().Id() == showJobId;
}

bool ManagerPuppyOfferUI::TryGet(const OfferInfo*& offer) {
    offer = CurrentOffer();
    if (!isActive || !offer || !IsLotOn(groupId)) return false;
    if (!bonuses || bonuses->IsActive(managerBonus)) return false;
    // Every condition must pass, and a parameter the location does not have counts as a failure.
    // With no conditions, the location is not consulted in this loop.
    for (const ParamCondition& condition : paramConditions) {
        IParam* param = nullptr;
        if (!location || !location->IsActive() ||
            !location->RootModule().TryGetParam(condition.paramId, param) || !param ||
            !condition.IsPassed(param->Value()))
            return false;
    }
    return IsAllowed();
}

ModalData ManagerPuppyOfferUI::GetData() {
    ModalData data = Data({ModalArgument::Hold(
        OfferModalInfo(OfferName(), typeOffer, purchaseSource, category, GetMoney(iapVariants), isTravel))});
    // Uses the offer up: TryGet now refuses until the awaited job starts again.
    isActive = false;
    return data;
}

}  // namespace bw
