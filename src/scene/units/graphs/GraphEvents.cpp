/*
 * Makes the node kind of each graph event known to a node registry by handing that registry to the
 * event classes' own static Register, one call after another. Nothing is kept here and no call
 * uses the result of another.
 */
#include "scene/units/graphs/GraphEvents.h"

namespace bw {

// The calls stand in the order in which the header declares the classes, so a gap is easy to spot.
// A new event class needs its own line: without one it still compiles, but this function does not
// register its node kind.
void GraphEvents::Register(engine::NodeRegistry& registry) {
    EventBattleStarted::Register(registry);
    EventBattleFinished::Register(registry);
    EventConstructionVacant::Register(registry);
    EventConstructionFinish::Register(registry);
    EventEnemyDefeated::Register(registry);
    EventResearchStarted::Register(registry);
    EventResearchFinished::Register(registry);
    EventScheduleJobStart::Register(registry);
    EventScheduleJobFinish::Register(registry);
    EventUnitCleanStart::Register(registry);
    EventUnitCleanFinish::Register(registry);
    EventUnitFatal::Register(registry);
    EventUnitCritical::Register(registry);
    EventUnitFollowing::Register(registry);
    EventUnitFollowed::Register(registry);
    EventUnitGoStart::Register(registry);
    EventUnitCome::Register(registry);
    EventUnitIntent::Register(registry);
    EventUnitInteractCartStart::Register(registry);
    EventUnitInteractCartFinish::Register(registry);
    EventUnitInteractUnitStart::Register(registry);
    EventUnitInteractUnitFinish::Register(registry);
    EventUnitModuled::Register(registry);
    EventUnitMoveStart::Register(registry);
    EventUnitMoveFinish::Register(registry);
    EventUnitNecessity::Register(registry);
    EventUnitPersistent::Register(registry);
    EventUnitPlaceActionStart::Register(registry);
    EventUnitPlaceActionFinish::Register(registry);
    EventUnitRemove::Register(registry);
    EventUnitUsingStart::Register(registry);
    EventUnitUsingFinish::Register(registry);
}

}  // namespace bw
