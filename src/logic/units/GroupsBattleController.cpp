/*
 * Keeps the score of one fight and names its winner. AddParticipant raises a side's count, a
 * departure reported by the units lowers it, and a count that reaches zero gives the outcome to
 * the other side. SideOf decides for all of this whether a unit counts and for whom. The change of
 * the outcome is passed on as an event without arguments, which is what users of the interface can
 * listen to.
 */
#include "logic/units/GroupsBattleController.h"

#include "logic/units/UnitsController.h"

namespace bw {

std::shared_ptr<GroupsBattleController> GroupsBattleController::Create(UnitsController& units,
                                                                       const UnitsGroup* aggressor,
                                                                       const UnitsGroup* defender) {
    auto riot = std::make_shared<GroupsBattleController>(units, aggressor, defender);
    std::weak_ptr<GroupsBattleController> weak = riot;
    // The callback holds the riot weakly: a shared pointer here would make the riot own itself
    // through its subscription until Dispose. A weak pointer needs an existing shared owner, hence
    // the subscription here and not in the constructor.
    riot->removals = units.OnUnitRemoved.Subscribe([weak](UnitController* unit) {
        // Held for the handling: the outcome it may set can end the riot's last other owner.
        if (const auto self = weak.lock()) self->OnUnitRemoved(*unit);
    });
    return riot;
}

GroupsBattleController::GroupsBattleController(UnitsController& units, const UnitsGroup* aggressor,
                                               const UnitsGroup* defender)
    : units(units), aggressor(aggressor), defender(defender) {
    battleUnitsCount[aggressor] = 0;
    battleUnitsCount[defender] = 0;
    outcomeChanged =
        outcome.OnChanged().Subscribe([this](const UnitsGroup* const&) { onOutcomeChanged.Raise(); });
}

int GroupsBattleController::Fighters(const UnitsGroup* side) const {
    const auto found = battleUnitsCount.find(side);
    return found != battleUnitsCount.end() ? found->second : 0;
}

const UnitsGroup* GroupsBattleController::SideOf(const UnitController& unit) const {
    // A unit within both groups counts as an aggressor.
    if (IsWithin(unit.Group(), aggressor)) return aggressor;
    if (IsWithin(unit.Group(), defender)) return defender;
    return nullptr;
}

bool GroupsBattleController::IsBattling(const UnitController& unit) const {
    return SideOf(unit) != nullptr;
}

void GroupsBattleController::AddParticipant(const UnitController& unit) {
    if (const UnitsGroup* side = SideOf(unit)) ++battleUnitsCount[side];
}

std::vector<UnitController*> GroupsBattleController::EnumerateEnemies(const UnitController& unit) const {
    const UnitsGroup* side = SideOf(unit);
    if (!side) return {};
    return Present(side == aggressor ? defender : aggressor);
}

std::vector<UnitController*> GroupsBattleController::Present(const UnitsGroup* side) const {
    std::vector<UnitController*> present = units.Get(side);
    std::erase_if(present, [this](const UnitController* unit) { return !units.IsPersisted(*unit); });
    return present;
}

void GroupsBattleController::OnUnitRemoved(const UnitController& unit) {
    const UnitsGroup* side = SideOf(unit);
    if (!side || HasOutcome()) return;
    // With 3 aggressors and 2 defenders joined, two departing defenders take their count from 2 to
    // 1 to 0, and the aggressors win.
    --battleUnitsCount[side];
    ++(side == aggressor ? aggressorsLost : defendersLost)[unit.Record().Id()];
    if (battleUnitsCount[aggressor] == 0) {
        SetOutcome(defender);
    } else if (battleUnitsCount[defender] == 0) {
        SetOutcome(aggressor);
    }
}

}  // namespace bw
