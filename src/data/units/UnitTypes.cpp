#include "data/UnitTypes.h"

#include "data/UnitIds.h"
#include "data/UnitsGroups.h"
#include "data/UnitsInfo.h"

namespace bw {

void UnitTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<UnitId>("Game.Data.Units.UnitId").Base<engine::Asset>();
    registry.Register<UnitIds>("Game.Data.Units.UnitIds").Base<engine::Asset>();
    registry.Register<UnitsGroup>("Game.Data.Units.UnitsGroup").Base<engine::Asset>();
    registry.Register<UnitsGroups>("Game.Data.Units.UnitsGroups").Base<engine::Asset>();
    registry.Register<UnitsInfo>("Game.Data.Units.UnitsInfo").Base<engine::Asset>();
}

}  // namespace bw
