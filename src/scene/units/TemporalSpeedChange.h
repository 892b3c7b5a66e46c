#pragma once

#include <cmath>
#include <limits>

#include "engine/objects/Lifetime.h"
#include "scene/units/MoveSpeed.h"

namespace bw {

class UndoStack;
class UnitView;

// Changes a body's agent speed for the length of a behaviour and puts the speed it found back when
// disposed, while the body still exists. A change to Unchanged, or to a speed of none, changes nothing
// and puts nothing back. Disposing twice puts the old speed back twice.
class TemporalSpeedChange {
public:
    TemporalSpeedChange(UnitView& owner, MoveSpeed speed);
    TemporalSpeedChange(UnitView& owner, float speed);
    TemporalSpeedChange(const TemporalSpeedChange&) = delete;
    TemporalSpeedChange& operator=(const TemporalSpeedChange&) = delete;

    // A change whose undo goes on the stack; nothing is pushed for a change that changes nothing.
    static void Push(UnitView& owner, UndoStack& undo, MoveSpeed speed);
    static void Push(UnitView& owner, UndoStack& undo, float speed);

    // Whether there is a speed to put back.
    bool Restores() const { return !std::isnan(oldSpeed); }
    void Dispose();

private:
    UnitView& owner;
    engine::LifetimeRef ownerLife;
    float oldSpeed = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace bw
