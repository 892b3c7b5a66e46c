/*
 * Ties the location-event classes to the text names under which the type registry knows them.
 * Register runs through one flat list, and its two helpers put the same prefix before each name
 * but differ in what they declare: engine::Asset as the base, or an interface.
 * LocationEventTimeInfo is abstract and has no line of its own, while its two concrete kinds do.
 */
#include "data/location_events/LocationEventTypes.h"

#include "data/location_events/LocationEventsInfo.h"
#include "data/location_events/LocationEventsModalUIInfo.h"

namespace bw {
namespace {

// Serves single entries and whole enumerations alike; "LocationEventId", for example, is
// registered as "Game.Data.LocationEvents.LocationEventId".
template <class T>
void Entry(engine::TypeRegistry& registry, const char* name) {
    // The std::string has to come first, as two char pointers cannot be joined with +.
    registry.Register<T>(std::string("Game.Data.LocationEvents.") + name).template Base<engine::Asset>();
}

template <class T, class I>
void Record(engine::TypeRegistry& registry, const char* name) {
    registry.Register<T>(std::string("Game.Data.LocationEvents.") + name).template Interface<I>();
}

}  // namespace

// The names are literals apart from the C++ classes: renaming a class leaves its registered name
// as it was until the literal is edited too.
void LocationEventTypes::Register(engine::TypeRegistry& registry) {
    Entry<LocationEventId>(registry, "LocationEventId");
    Entry<LocationEventIds>(registry, "LocationEventIds");
    Entry<LocationEventScheduleTime>(registry, "LocationEventScheduleTime");
    Entry<LocationEventConcreteTime>(registry, "LocationEventConcreteTime");
    Entry<LocationEventsTimeInfo>(registry, "LocationEventsTimeInfo");
    Entry<LocationEventModuleLevelConditionInfo>(registry, "LocationEventModuleLevelConditionInfo");
    Entry<LocationEventNecessityCondionInfo>(registry, "LocationEventNecessityCondionInfo");
    Entry<LocationEventStaffConditionInfo>(registry, "LocationEventStaffConditionInfo");
    Entry<LocationEventConditionsInfo>(registry, "LocationEventConditionsInfo");
    Entry<LocationEventConsequencesCrashModuleInfo>(registry, "LocationEventConsequencesCrashModuleInfo");
    Entry<ConsequencesModuleUnitsDismissalInfo>(registry, "ConsequencesModuleUnitsDismissalInfo");
    Entry<ConsequencesAllUnitsDismissalInfo>(registry, "ConsequencesAllUnitsDismissalInfo");
    Entry<LocationEventConsequencesParameterFallingInfo>(registry,
                                                         "LocationEventConsequencesParameterFallingInfo");
    Entry<ConsequencesBalanceFineInfo>(registry, "ConsequencesBalanceFineInfo");
    Entry<LocationEventConsequencesInfo>(registry, "LocationEventConsequencesInfo");
    Entry<LocationEventBaseCrashModule>(registry, "LocationEventBaseCrashModule");
    Entry<LocationEventSpecificCrashModules>(registry, "LocationEventSpecificCrashModules");
    Entry<CrashSubModuleByIndexGroup>(registry, "CrashSubModuleByIndexGroup");
    Entry<LocationEventCrashVariantsInfo>(registry, "LocationEventCrashVariantsInfo");
    Entry<LocationEventsInfo>(registry, "LocationEventsInfo");
    Entry<LocationEventsModalUIInfo>(registry, "LocationEventsModalUIInfo");
    // From here on the second argument groups the types: three under IConditionModule, two under
    // IModuleNecessityCondition and two under AllUnitsDismissal.
    Record<SelfModulesCondition, IConditionModule>(registry, "SelfModulesCondition");
    Record<SpecificModulesCondition, IConditionModule>(registry, "SpecificModulesCondition");
    Record<SpecificModuleWithSubmoduleCondition, IConditionModule>(registry,
                                                                   "SpecificModuleWithSubmoduleCondition");
    Record<SelfModuleNecessity, IModuleNecessityCondition>(registry, "SelfModuleNecessity");
    Record<ParentModuleNecessity, IModuleNecessityCondition>(registry, "ParentModuleNecessity");
    Record<AllPercentUnitsDismissal, AllUnitsDismissal>(registry, "AllPercentUnitsDismissal");
    Record<AllModuleEqualUnitsDismissal, AllUnitsDismissal>(registry, "AllModuleEqualUnitsDismissal");
}

}  // namespace bw
