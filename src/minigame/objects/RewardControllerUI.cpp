/*
 * Turns unit deaths and interactable state changes into two running totals, soft and hard. Start
 * looks up the level and the bonus and subscribes; each event then becomes an amount scaled by the
 * profit, which UpdateSoft or UpdateHard rounds up, adds to its total, hands to the effects and
 * announces. Inject has to run before Start, which gives up without its controllers. An update
 * replaces the total object, so a reference taken from SoftRewardInfo or HardRewardInfo must not
 * be kept across one.
 */
#include "minigame/objects/RewardControllerUI.h"

#include <cmath>

#include "core/trade/MoneyHard.h"
#include "data/minigame/MetaGamesInfo.h"
#include "data/minigame/MiniGameIds.h"
#include "data/minigame/RewardInfos.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamId.h"
#include "data/params/ParamIds.h"
#include "engine/di/Container.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/objects/InteractableView.h"
#include "minigame/objects/InteractablesView.h"
#include "minigame/units/UnitsView.h"
#include "ui/shop/RewardUIEffects.h"

namespace bw::minigame {

namespace {

std::unique_ptr<MoneyRewardInfo> SoftOf(double amount) {
    return std::make_unique<MoneyRewardInfo>(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), amount));
}

// The cast drops a fraction, so 2.7 would become 2; UpdateHard therefore rounds up before it adds.
std::unique_ptr<MoneyRewardInfo> HardOf(double amount) {
    return std::make_unique<MoneyRewardInfo>(std::make_unique<MoneyHard>(static_cast<int32_t>(amount)));
}

}  // namespace

// Zero totals exist from construction because the accessors dereference these pointers unchecked,
// even before Start has run.
RewardControllerUI::RewardControllerUI() : softRewardInfo(SoftOf(0)), hardRewardInfo(HardOf(0)) {}
RewardControllerUI::~RewardControllerUI() = default;

void RewardControllerUI::Fields(engine::FieldVisitor& v) {
    v("chestLevelId", chestLevelId);
    v("playerSoftBonusId", playerSoftBonusId);
}

void RewardControllerUI::Inject(engine::Container& container) {
    units = container.TryResolve<UnitsView>();
    interactables = container.TryResolve<InteractablesView>();
    metaGames = container.TryResolve<MetaGamesController>();
    rewards = container.TryResolve<RewardInfos>();
    gamesInfos = container.TryResolve<MetaGamesInfo>();
    rewardEffects = container.TryResolve<RewardUIEffects>();
}

double RewardControllerUI::SoftAmount() const {
    return softRewardInfo->Money() ? softRewardInfo->Money()->Amount() : 0;
}

double RewardControllerUI::HardAmount() const {
    return hardRewardInfo->Money() ? hardRewardInfo->Money()->Amount() : 0;
}

// Without the run's game and level nothing is counted.
void RewardControllerUI::Start() {
    const MetaGameId* game = nullptr;
    const LevelId* level = nullptr;
    if (!metaGames || !gamesInfos || !MetaGameIds::TryGet(metaGames->MetaGameId(), game) ||
        !LevelIds::TryGet(metaGames->SelectLevelName(), level))
        return;
    levelInfo = gamesInfos->TryGetLevel(game, level);
    if (!levelInfo) return;
    softRewardInfo = SoftOf(0);
    hardRewardInfo = HardOf(0);
    // The upgrade is a percentage and softBonus a fraction of the reward: 100 becomes 1, which
    // doubles it. Without the upgrade it stays 0.
    if (playerSoftBonusId) {
        const auto& upgrades = metaGames->Parameters();
        if (const auto found = upgrades.find(playerSoftBonusId->Name()); found != upgrades.end())
            softBonus = found->second / 100;
    }
    if (units) unitDead = units->OnUnitDead.Subscribe([this](const UnitId* id) { GetUnitReward(id); });
    if (interactables)
        stateChanged = interactables->OnInteractableStateChanged.Subscribe(
            [this](InteractableView& view, bool completed) { GetInteractableReward(view, completed); });
}

void RewardControllerUI::OnDestroy() {
    // Both handlers capture this, so they are dropped before the component goes.
    unitDead.Reset();
    stateChanged.Reset();
}

void RewardControllerUI::GetUnitReward(const UnitId* unitId) {
    if (!rewards || !metaGames) return;
    // With a coefficient of 0.5, a profit of 101 and a bonus of 0.2 this is 50.5 + 10.1 = 60.6,
    // which UpdateSoft pays as 61.
    const float c = rewards->GetCoefficient(unitId) * metaGames->Profit();
    UpdateSoft(c + c * softBonus);
}

void RewardControllerUI::GetInteractableReward(InteractableView& view, bool) {
    if (!rewards || !metaGames) return;
    const InteractableRewardInfo* record = rewards->TryGetInteractableInfo(view.Id());
    if (!record) return;
    float a = metaGames->Profit() * record->Coefficient();
    // Ids are compared by address. The level's coefficient takes the place of the bonus here: 10
    // with a coefficient of 3 gives 30, whatever the upgrade.
    if (view.Id() == chestLevelId)
        a *= levelInfo ? levelInfo->softRewardCoefficient : 1;
    else
        a += a * softBonus;
    UpdateSoft(a);
    if (const MoneyRewardInfo* hard = record->HardRewardInfo(); hard && hard->Money())
        UpdateHard(hard->Money()->Amount());
}

void RewardControllerUI::UpdateSoft(double amount) {
    // Each reward is rounded up by itself, not the total: two of 0.4 add 2, not 1. The total is
    // stored before the event is raised, so listeners read the new value.
    MoneyParam money(ParamIds::MoneySoft(), std::ceil(amount));
    softRewardInfo = SoftOf(SoftAmount() + money.Amount());
    if (rewardEffects) rewardEffects->Spawn(money, 1, true);
    OnSoftUpdate.Raise();
}

void RewardControllerUI::UpdateHard(double amount) {
    MoneyHard money(static_cast<int32_t>(std::ceil(amount)));
    hardRewardInfo = HardOf(HardAmount() + money.Amount());
    if (rewardEffects) rewardEffects->Spawn(money, 1, true);
    OnHardUpdate.Raise();
}

}  // namespace bw::minigame
