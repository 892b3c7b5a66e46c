#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

class FightAction;
class Fightable;
class UnitView;

// How a body finds its enemies in a riot and fights one: it runs after the enemy with its fight slot's
// radius, is active (hurting) while near and inactive while it falls back, and faces the enemy until the
// enemy is defeated. Whichever way the fight ends (the defeat, a cancellation, either body gone), the
// body gets back its current action, speed and radius, in that order.
class UnitFightRoutines {
public:
    // The living fightables of the body's enemies in the riot it takes part in, nearest first (a stable
    // order by exact distance); none outside every riot.
    static std::vector<Fightable*> FindEnemies(const UnitView& body);
    static engine::Task<> FightAsync(UnitView* body, std::shared_ptr<FightAction> fight,
                                     engine::CancellationToken token);
};

}  // namespace bw
