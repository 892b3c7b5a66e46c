/*
 * Registers the unit asset classes with the type registry, each under a fixed name and with the
 * engine's asset as base.
 */
#include "data/units/UnitTypes.h"

#include "data/units/UnitIds.h"
#include "data/units/UnitSkinIds.h"
#include "data/units/UnitsGroups.h"
#include "data/units/UnitsInfo.h"

namespace bw {

void UnitTypes::Register(engine::TypeRegistry& registry) {
    // The names are plain strings, not derived from the C++ classes, so renaming a class leaves
    // its registered name unchanged.
    registry.Register<UnitId>("Game.Data.Units.UnitId").Base<engine::Asset>();
    registry.Register<UnitIds>("Game.Data.Units.UnitIds").Base<engine::Asset>();
    registry.Register<UnitSkinId>("Game.Data.Units.UnitSkinId").Base<engine::Asset>();
    registry.Register<UnitSkinIds>("Game.Data.Units.UnitSkinIds").Base<engine::Asset>();
    registry.Register<UnitsGroup>("Game.Data.Units.UnitsGroup").Base<engine::Asset>();
    registry.Register<UnitsGroups>("Game.Data.Units.UnitsGroups").Base<engine::Asset>();
    registry.Register<UnitsInfo>("Game.Data.Units.UnitsInfo").Base<engine::Asset>();
}

}  // namespace bw
