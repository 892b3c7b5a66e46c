#pragma once

#include <memory>

#include "core/trade/IMoney.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class BankController;
class IAnalyticsController;
class IModal;
class IParamsContainer;
class ParamId;
struct BankReward;

// Reports the bank screen: "Pop_Up_Offer" of the type "OfflineIncome" as it opens and once it is hidden,
// and "Offline_Reward" with the balance's sign, what multiplied it (nothing, a video, crystals), the money
// paid and the clinic's money after it.
class BankRewardAnalytics final : public engine::Component, public engine::IInjectable {
public:
    const ParamId* moneyParam = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // What the report on hiding needs, shared with its listener, which may run as the screen ends.
    struct Report {
        IAnalyticsController* analytics = nullptr;
        IParamsContainer* root = nullptr;
        const ParamId* moneyParam = nullptr;
        engine::LifetimeRef scopeLife;
        float multiplier = 1;
        double softMoneyAmount = 0;
        std::unique_ptr<IMoney> money;
        const char* OfferName() const { return softMoneyAmount > 0 ? "BankIncome" : "BankNegativeIncome"; }
        void Send() const;
    };

    static double Sum(const BankReward& reward);

    BankController* bank = nullptr;
    IModal* modal = nullptr;
    std::shared_ptr<Report> report = std::make_shared<Report>();
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
