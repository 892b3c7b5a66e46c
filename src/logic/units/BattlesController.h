#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/TimeController.h"
#include "engine/core/Subscription.h"
#include "engine/text/DateTime.h"
#include "foundation/Event.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/GroupsBattleController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// The riots of one location. A processing group whose aggregate need falls below the needs' critical
// value riots against the guard group, at most one riot per group and not sooner than one battle interval
// of real time after the previous riot ended. A riot ends when a side is left standing; one won by the
// rioters gives the guards a free-hire quota. Nothing is saved. Main thread only; the needs, the units and
// the clock must outlive it.
class BattlesController {
public:
    BattlesController(NecessitiesController& necessities, UnitsController& units, TimeController& time);
    ~BattlesController();
    BattlesController(const BattlesController&) = delete;
    BattlesController& operator=(const BattlesController&) = delete;

    // The first running riot in which the unit belongs to a side.
    bool TryGet(const UnitController& unit, IBattleController*& battle) const;
    const std::map<const UnitsNecessity*, std::shared_ptr<GroupsBattleController>>& NecessityBattles() const {
        return necessityBattles;
    }

    Event<IBattleController&> OnBattleStarted;
    Event<IBattleController&> OnBattleFinished;

private:
    void OnNecessity(const UnitsGroup* group, const UnitsNecessity& necessity, double value);
    void Start(const UnitsGroup* group);
    void Finish(const UnitsNecessity& necessity, GroupsBattleController& riot);

    NecessitiesController& necessities;
    UnitsController& units;
    TimeController& time;
    // When the last riot ended; none before the first, so that one may start at once.
    std::optional<engine::DateTime> lastBattleTime;
    std::map<const UnitsNecessity*, std::shared_ptr<GroupsBattleController>> necessityBattles;
    std::map<const GroupsBattleController*, engine::Subscription> outcomes;
    std::vector<engine::Subscription> watches;
};

}  // namespace bw
