#pragma once

#include <cmath>
#include <limits>

#include "engine/objects/Lifetime.h"
#include "scene/units/MoveSpeed.h"

namespace bw {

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

    // Whether there is a speed to put back.
    bool Restores() const { return !std::isnan(oldSpeed); }
    void Dispose();

private:
    UnitView& owner;
    engine::LifetimeRef ownerLife;
    float oldSpeed = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace bw
