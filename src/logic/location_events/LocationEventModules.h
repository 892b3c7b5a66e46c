#pragma once

#include <functional>
#include <span>
#include <vector>

#include "data/modules/ModuleConditions.h"
#include "data/modules/ModuleId.h"
#include "logic/location_events/EventProbability.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ModuleController.h"
#include "logic/units/UnitController.h"

namespace bw {

// What the location-event conditions and consequences ask of a location's modules and units.
class LocationEventModules {
public:
    using Modules = std::vector<ModuleController*>;
    using Units = std::vector<UnitController*>;
    using SubmoduleTest = std::function<bool(const ModuleController&)>;

    // The owned modules registered under the id, in index order.
    static Modules Owned(const LocationController& location, const ModuleId* id);
    // The owned modules of the condition's module id with at least one direct submodule that is owned
    // and passes the test (and, for a specific-modules condition, is of a listed kind); none for another
    // kind of condition.
    static Modules WithSubmodules(const LocationController& location, const IConditionModule* condition,
                                  const SubmoduleTest& test);
    // A module that comes free: its first grade's soft-money grading effect is exactly 0.
    static bool IsDefault(const ModuleController& module);
    // Equipment worth breaking: not a free module, or a free one above level 1.
    static bool IsUpgraded(const ModuleController& module);
    static bool Contains(std::span<const ModuleId* const> ids, const ModuleId* id);
    // Whether the unit's home is the module.
    static bool LivesIn(const UnitController& unit, const ModuleController& module);
    static bool AnyLivesIn(const Units& units, const ModuleController& module);
    // The units that live in the module or in one of the modules.
    static Units LivingIn(const Units& units, const ModuleController& module);
    static Units LivingIn(const Units& units, const Modules& modules);
    // The owned modules of the kind in the module's subtree, the module itself excluded.
    static Modules OwnedSubmodules(ModuleController& module, const ModuleId* id);
    // The draw of one candidate: the probability with the factor, rounded, clamped into [0, 1].
    static bool Draw(EventProbability& draw, float probability, float factor);
};

}  // namespace bw
