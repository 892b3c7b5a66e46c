#pragma once

#include <memory>

#include "core/rewards/MoneyRewardInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "foundation/Event.h"

namespace bw {
class MetaGamesController;
class ParamId;
class RewardUIEffects;
class UnitId;
}  // namespace bw

namespace bw::minigame {

class InteractableId;
class InteractableView;
class InteractablesView;
class MetaGameLevelInfo;
class MetaGamesInfo;
class RewardInfos;
class UnitsView;

// The rewards a run has collected so far, all from the clinic's profit: every defeated enemy and every
// opened object adds its share, raised by the player's soft bonus upgrade (not for the level chest, which
// is raised by the level's own coefficient), and flies to the HUD. The win screen pays them.
class RewardControllerUI final : public engine::Component, public engine::IInjectable {
public:
    const InteractableId* chestLevelId = nullptr;
    const ParamId* playerSoftBonusId = nullptr;

    RewardControllerUI();
    ~RewardControllerUI() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const MoneyRewardInfo& SoftRewardInfo() const { return *softRewardInfo; }
    const MoneyRewardInfo& HardRewardInfo() const { return *hardRewardInfo; }
    double SoftAmount() const;
    double HardAmount() const;

    void GetUnitReward(const UnitId* unitId);
    void GetInteractableReward(InteractableView& view, bool completed);

    Event<> OnSoftUpdate;
    Event<> OnHardUpdate;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateSoft(double amount);
    void UpdateHard(double amount);

    UnitsView* units = nullptr;
    InteractablesView* interactables = nullptr;
    MetaGamesController* metaGames = nullptr;
    const RewardInfos* rewards = nullptr;
    MetaGamesInfo* gamesInfos = nullptr;
    RewardUIEffects* rewardEffects = nullptr;
    std::unique_ptr<MoneyRewardInfo> softRewardInfo;
    std::unique_ptr<MoneyRewardInfo> hardRewardInfo;
    const MetaGameLevelInfo* levelInfo = nullptr;
    float softBonus = 0;
    engine::Subscription unitDead;
    engine::Subscription stateChanged;
};

}  // namespace bw::minigame
