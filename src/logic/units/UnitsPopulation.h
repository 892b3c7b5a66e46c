#pragma once

#include <vector>

#include "data/units/UnitInfo.h"
#include "engine/core/Subscription.h"
#include "logic/units/UnitsLocation.h"

namespace bw {

class UnitsController;
class UnitsInfo;

// Brings a location's population to life once its modules are registered: raises the capacity maxima by
// what the modules' last grades give, restores the saved units (deleting those that no longer fit) or, on
// the location's first start, gives the initial units whose homes are owned, and gives the initial units
// of a home still to be bought when it is bought. A kind's initial units are given once for the location's
// life, recorded in the slot, so that a home destroyed and built again brings no second set. Restored and
// initial units are persisted without enter effects, message or events.
class UnitsPopulation {
public:
    UnitsPopulation(UnitsController& units, UnitsLocation location, UnitsInfo& info);
    UnitsPopulation(const UnitsPopulation&) = delete;
    UnitsPopulation& operator=(const UnitsPopulation&) = delete;

    // Runs once; the units then follow the location clock.
    void Start();

private:
    void Restore();
    void GiveInitial();
    void AwaitHomes();
    void Give(const UnitInfo& record);
    bool IsGiven(const UnitInfo& record) const;

    UnitsController& units;
    UnitsLocation location;
    UnitsInfo& info;
    std::vector<engine::Subscription> homes;
};

}  // namespace bw
