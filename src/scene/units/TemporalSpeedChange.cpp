#include "scene/units/TemporalSpeedChange.h"

#include "scene/units/UnitView.h"

namespace bw {

TemporalSpeedChange::TemporalSpeedChange(UnitView& owner, MoveSpeed speed)
    : owner(owner), ownerLife(owner.Life()) {
    if (speed == MoveSpeed::Unchanged) return;
    oldSpeed = owner.AgentSpeed();
    owner.SetMoveSpeed(speed);
}

TemporalSpeedChange::TemporalSpeedChange(UnitView& owner, float speed)
    : owner(owner), ownerLife(owner.Life()) {
    if (!(speed > 0)) return;
    oldSpeed = owner.AgentSpeed();
    owner.SetAgentSpeed(speed);
}

void TemporalSpeedChange::Dispose() {
    if (Restores() && ownerLife.IsAlive()) owner.SetAgentSpeed(oldSpeed);
}

}  // namespace bw
