#pragma once

#include <memory>

#include "core/trade/IMoney.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class IAnalyticsController;
class LocationController;
class ParamId;
class TradeSlot;
struct ArchivedQuest;

// Reports a quest's money reward once its archive screen has hidden ("Mission_Reward": the archived
// count with the quest, the soft money and the crystals it paid, and both balances), ahead of the next
// archiving. Other rewards are not reported.
class AnalyticalQuestReward final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* EventName = "Mission_Reward";

    // The root module's param of the soft-money balance.
    const ParamId* paramId = nullptr;
    // Its currency names the crystal balance.
    std::unique_ptr<IMoney> money;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;

private:
    struct Report {
        std::shared_ptr<const ArchivedQuest> quest;
        const ParamId* paramId = nullptr;
        std::string crystalsCurrency;
        IAnalyticsController* analytics = nullptr;
        LocationController* location = nullptr;
        TradeSlot* trade = nullptr;
        engine::LifetimeRef scopeLife;
        void Send() const;
    };

    // Shared with the hidden listener, which runs as the screen ends.
    std::shared_ptr<Report> report = std::make_shared<Report>();
};

}  // namespace bw
