/*
 * Turns falling group needs into riots and closes a riot once its outcome is set. The listed group
 * needs are watched from construction on; OnNecessity filters their changes, Start registers a
 * riot and announces it, and Finish, driven by the riot's outcome event, takes it out again.
 * necessityBattles tells whether a need already has a riot, and lastBattleTime holds back the next
 * one.
 */
#include "logic/units/BattlesController.h"

namespace bw {

BattlesController::BattlesController(NecessitiesController& necessities, UnitsController& units,
                                     TimeController& time)
    : necessities(necessities), units(units), time(time) {
    for (const auto& [group, necessity] : necessities.GroupNecessitiesList()) {
        const UnitsGroup* watched = group;
        const UnitsNecessity* need = necessity.get();
        watches.push_back(necessity->OnChanged().Subscribe(
            [this, watched, need](const double& value) { OnNecessity(watched, *need, value); }));
    }
}

BattlesController::~BattlesController() {
    for (auto& [necessity, riot] : necessityBattles) riot->Dispose();
}

bool BattlesController::TryGet(const UnitController& unit, IBattleController*& battle) const {
    battle = nullptr;
    for (const auto& [necessity, riot] : necessityBattles) {
        if (riot->IsBattling(unit)) {
            battle = riot.get();
            return true;
        }
    }
    return false;
}

void BattlesController::OnNecessity(const UnitsGroup* group, const UnitsNecessity& necessity, double value) {
    // The interval counts for the whole location and not per group; a change exactly one interval
    // after the last riot's end passes.
    if (lastBattleTime && time.Now() - *lastBattleTime < time.Info().BattleInterval()) return;
    if (value >= necessities.Info().CriticalValue() || necessityBattles.contains(&necessity)) return;
    Start(group);
}

void BattlesController::Start(const UnitsGroup* group) {
    UnitsNecessity* necessity = nullptr;
    if (!necessities.TryGetGroup(group, necessity) || necessityBattles.contains(necessity)) return;
    const std::shared_ptr<GroupsBattleController> riot =
        GroupsBattleController::Create(units, group, necessities.Info().GuardGroup());
    // Registered before the start is announced, so a listener of OnBattleStarted already finds the
    // riot through TryGet.
    necessityBattles.emplace(necessity, riot);
    GroupsBattleController* raw = riot.get();
    outcomes.emplace(
        raw, riot->OnOutcomeChanged().Subscribe([this, necessity, raw] { Finish(*necessity, *raw); }));
    OnBattleStarted.Raise(*riot);
    // No guard present: the rioters have won already.
    if (!riot->HasPresent(riot->Defender())) riot->SetOutcome(group);
}

void BattlesController::Finish(const UnitsNecessity& necessity, GroupsBattleController& riot) {
    // Whoever raised the outcome holds the riot until it returns.
    const auto found = necessityBattles.find(&necessity);
    if (found == necessityBattles.end() || found->second.get() != &riot) return;
    const std::shared_ptr<GroupsBattleController> finished = found->second;
    // Erased before the event, so listeners of OnBattleFinished no longer get this riot from
    // TryGet; `finished` keeps the object alive through the remaining lines.
    necessityBattles.erase(found);
    if (IsWithin(riot.Outcome().Value(), riot.Aggressor())) units.AddQuota(riot.Defender());
    lastBattleTime = time.Now();
    outcomes.erase(&riot);
    OnBattleFinished.Raise(riot);
    riot.Dispose();
}

}  // namespace bw
