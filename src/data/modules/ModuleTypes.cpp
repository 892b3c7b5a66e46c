/*
 * Binds each location and module data type to the dotted string name it has in the type registry,
 * in a single pass over the registry handed in. The identifiers, tables, layouts and remote
 * switches are entered with Asset as their base, while the two param resolvers are entered under
 * the interface they implement.
 */
#include "data/modules/ModuleTypes.h"

#include "data/locations/LocationIds.h"
#include "data/locations/LocationLayout.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModuleByContextResolver.h"
#include "data/modules/ModuleByNameResolver.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModulesInfo.h"
#include "data/modules/RemoteEnabledModulesInfo.h"

namespace bw {

void ModuleTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<LocationId>("Game.Data.Locations.LocationId").Base<engine::Asset>();
    registry.Register<LocationIds>("Game.Data.Locations.LocationIds").Base<engine::Asset>();
    registry.Register<LocationLayout>("Game.Data.Locations.LocationLayout").Base<engine::Asset>();
    registry.Register<LocationsInfo>("Game.Data.Locations.LocationsInfo").Base<engine::Asset>();
    registry.Register<ModuleId>("Game.Data.Modules.ModuleId").Base<engine::Asset>();
    registry.Register<ModuleIds>("Game.Data.Modules.ModuleIds").Base<engine::Asset>();
    registry.Register<ModulesInfo>("Game.Data.Modules.ModulesInfo").Base<engine::Asset>();
    registry.Register<RemoteEnabledModulesInfo>("Game.Data.Modules.RemoteEnabledModulesInfo")
        .Base<engine::Asset>();
    // ModulesInfo holds its resolvers as pointers to IModuleParamResolver, so these two are
    // registered by interface and not as assets.
    registry.Register<ModuleByNameResolver>("Game.Data.Modules.ByNameResolver")
        .Interface<IModuleParamResolver>();
    registry.Register<ModuleByContextResolver>("Game.Data.Modules.ByContextResolver")
        .Interface<IModuleParamResolver>();
}

}  // namespace bw
