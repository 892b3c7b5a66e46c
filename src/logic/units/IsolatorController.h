#pragma once

#include <map>

#include "data/modules/IsolatorInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IStartable.h"
#include "engine/text/DateTime.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "logic/modules/LocationModules.h"
#include "logic/units/BattlesController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// Puts a rioter of the isolation group whose body leaves the scene during its riot into the location's
// isolator module for its isolation hours of location time (the stay survives restarts in the unit's
// saved assignment and ends when the unit's own update clears it), and tells the scene: true when the unit
// goes in (its body is hidden), false when it comes out (its body comes back at the isolator's exit).
// Starts once the location's modules are registered; a location without an isolator isolates nobody. A
// unit that leaves the location is neither isolated nor watched any more.
// Main thread only; the modules, the time, the units and the riots must outlive it.
class IsolatorController final : public engine::IStartable {
public:
    // `time` is the location's time.
    IsolatorController(const IsolatorInfo& info, LocationModules& modules,
                       const IReadOnlyReactive<engine::DateTime>& time, UnitsController& units,
                       BattlesController& battles);

    void Start() override;
    // The isolator module; none until the modules are registered, or at a location without one.
    ModuleController* IsolatorModule() const { return isolatorModule; }

    Event<UnitController*, bool> OnUnitIsolated;

private:
    void Begin();
    void Isolate(UnitController& unit);
    void WatchRelease(UnitController& unit);

    const IsolatorInfo& info;
    LocationModules& modules;
    const IReadOnlyReactive<engine::DateTime>& time;
    UnitsController& units;
    BattlesController& battles;
    ModuleController* isolatorModule = nullptr;
    engine::Subscription removals;
    engine::Subscription registration;
    // The units watched for their release.
    std::map<const UnitController*, engine::Subscription> releases;
};

}  // namespace bw
