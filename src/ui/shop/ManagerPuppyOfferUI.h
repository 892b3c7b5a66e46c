#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "ui/shop/BaseOfferUI.h"
#include "ui/shop/ParamCondition.h"

namespace bw {

class Bonus;
class JobController;
class JobId;
class ScheduleController;

// An offer that sells a manager while a daily job of the shown location has started and the location's
// values meet its conditions: at most once per start of that job.
class ManagerPuppyOfferUI : public BaseOfferUI {
public:
    std::string offerName;
    std::string groupId;
    const Bonus* managerBonus = nullptr;
    std::vector<ParamCondition> paramConditions;
    const JobId* showJobId = nullptr;
    std::vector<IAPVariant> iapVariants;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    std::string OfferName() const override { return offerName; }
    bool TryGet(const OfferInfo*& offer) override;
    ModalData GetData() override;

    bool IsActiveOffer() const { return isActive; }
    // Each start of a job sets or clears the offer.
    void CheckFinishedJob(JobController& job);

protected:
    // Whether the offer applies at once to a show job that is running already.
    virtual bool CatchesRunningJob() const = 0;
    void Start() override;
    void OnDestroy() override;

private:
    ScheduleController* schedule = nullptr;
    engine::Subscription jobStarted;
    bool isActive = false;
};

// Waits for the next start of the show job.
class ManagerPuppyBuyOfferUI final : public ManagerPuppyOfferUI {
protected:
    bool CatchesRunningJob() const override { return false; }
};

// Also applies to a show job running when it starts.
class ManagerPuppyPriceOfferUI final : public ManagerPuppyOfferUI {
protected:
    bool CatchesRunningJob() const override { return true; }
};

}  // namespace bw
