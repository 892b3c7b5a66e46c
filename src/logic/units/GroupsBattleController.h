#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/units/UnitId.h"
#include "data/units/UnitsGroup.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"

namespace bw {

class UnitController;
class UnitsController;

// One fight between two sides of units, as the scene's fight behaviour sees it.
class IBattleController {
public:
    virtual ~IBattleController() = default;
    virtual bool HasOutcome() const = 0;
    virtual Event<>& OnOutcomeChanged() = 0;
    // The unit belongs to a side.
    virtual bool IsBattling(const UnitController& unit) const = 0;
    // The unit joins the fight: its side has one fighter more.
    virtual void AddParticipant(const UnitController& unit) = 0;
    // The present units of the other side; none for a unit of neither side.
    virtual std::vector<UnitController*> EnumerateEnemies(const UnitController& unit) const = 0;
    // Stops following the units.
    virtual void Dispose() = 0;
};

// A riot of one group (the aggressors, or any group below it) against the guards (the defenders). Every
// unit of a side whose body leaves the scene while the riot runs is lost to its side, whether or not it
// joined: the side's fighters drop by one and the loss is counted by the unit's kind. A side left with
// exactly no fighters loses (the aggressors are asked first); the outcome is set once. Made by Create,
// which keeps the riot alive while it handles a departure, also when its outcome ends it.
class GroupsBattleController final : public IBattleController {
public:
    using Losses = std::map<const UnitId*, int>;

    static std::shared_ptr<GroupsBattleController> Create(UnitsController& units, const UnitsGroup* aggressor,
                                                          const UnitsGroup* defender);
    GroupsBattleController(UnitsController& units, const UnitsGroup* aggressor, const UnitsGroup* defender);
    GroupsBattleController(const GroupsBattleController&) = delete;
    GroupsBattleController& operator=(const GroupsBattleController&) = delete;

    const UnitsGroup* Aggressor() const { return aggressor; }
    const UnitsGroup* Defender() const { return defender; }
    // The winning side; none while the riot runs.
    const ReactiveValue<const UnitsGroup*>& Outcome() const { return outcome; }
    void SetOutcome(const UnitsGroup* side) { outcome.SetValue(side); }
    const Losses& AggressorsLost() const { return aggressorsLost; }
    const Losses& DefendersLost() const { return defendersLost; }
    // Whether some unit of the side is present in the scene.
    bool HasPresent(const UnitsGroup* side) const { return !Present(side).empty(); }
    // The fighters a side still has; below 0 when more left than joined.
    int Fighters(const UnitsGroup* side) const;

    bool HasOutcome() const override { return outcome.Value() != nullptr; }
    Event<>& OnOutcomeChanged() override { return onOutcomeChanged; }
    bool IsBattling(const UnitController& unit) const override;
    void AddParticipant(const UnitController& unit) override;
    std::vector<UnitController*> EnumerateEnemies(const UnitController& unit) const override;
    void Dispose() override { removals.Reset(); }

private:
    // The side of the unit: the aggressors, the defenders or none.
    const UnitsGroup* SideOf(const UnitController& unit) const;
    std::vector<UnitController*> Present(const UnitsGroup* side) const;
    void OnUnitRemoved(const UnitController& unit);

    UnitsController& units;
    const UnitsGroup* aggressor;
    const UnitsGroup* defender;
    std::map<const UnitsGroup*, int> battleUnitsCount;
    Losses aggressorsLost;
    Losses defendersLost;
    ReactiveValue<const UnitsGroup*> outcome{nullptr};
    Event<> onOutcomeChanged;
    engine::Subscription outcomeChanged;
    engine::Subscription removals;
};

}  // namespace bw
