#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {
class IAnalyticsController;
class LocationsController;
class MetaGamesController;
class TradeController;
namespace engine {
class UiButton;
class UiText;
}  // namespace engine
}  // namespace bw

namespace bw::minigame {

class MetaGamesInfo;
class RewardControllerUI;

// The win: play stands while it is open; as it starts it pays the run's totals into the clinic, the
// crystals through the trade and the soft money into the clinic the run came from; its button ends the
// run as won and goes back there.
class HypnotherapyWinModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* Hard = "Hard";
    static constexpr const char* EndLevelEventName = "Hypno_Level_End";

    engine::Handle<engine::UiText> rewardText;
    engine::Handle<engine::UiButton> exitButton;
    std::string softRewardFormat = "hypno_reward_soft";
    std::string hardRewardFormat = "hypno_reward_hard";
    std::string rewardSource = "HypnoterapyReward";

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void ClaimReward();
    void Exit();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MetaGamesController* metaGames = nullptr;
    LocationsController* locations = nullptr;
    RewardControllerUI* reward = nullptr;
    MetaGamesInfo* infos = nullptr;
    TradeController* trade = nullptr;
    IAnalyticsController* analytics = nullptr;
    engine::Subscription exitClick;
};

}  // namespace bw::minigame
