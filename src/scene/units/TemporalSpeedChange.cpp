/*
 * Records the agent's speed before changing it; the recorded speed, NaN until then, tells Dispose
 * and both Push overloads whether there is anything to undo.
 */
#include "scene/units/TemporalSpeedChange.h"

#include <memory>

#include "scene/units/UndoStack.h"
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
    // Written as a negation so that NaN is refused along with zero and negative speeds.
    if (!(speed > 0)) return;
    oldSpeed = owner.AgentSpeed();
    owner.SetAgentSpeed(speed);
}

void TemporalSpeedChange::Push(UnitView& owner, UndoStack& undo, MoveSpeed speed) {
    auto change = std::make_shared<TemporalSpeedChange>(owner, speed);
    // The step shares ownership of the change, which therefore lives until the stack has run it.
    if (change->Restores()) undo.Push([change] { change->Dispose(); });
}

void TemporalSpeedChange::Push(UnitView& owner, UndoStack& undo, float speed) {
    auto change = std::make_shared<TemporalSpeedChange>(owner, speed);
    if (change->Restores()) undo.Push([change] { change->Dispose(); });
}

void TemporalSpeedChange::Dispose() {
    if (Restores() && ownerLife.IsAlive()) owner.SetAgentSpeed(oldSpeed);
}

}  // namespace bw
