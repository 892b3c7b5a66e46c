/*
 * Registers the param components with the type registry, each with its component base.
 */
#include "ui/params/ParamsTypes.h"

#include "ui/params/LegendsUI.h"
#include "ui/params/ParamLegendUI.h"
#include "ui/params/ParamUI.h"
#include "ui/params/ParamUITarget.h"
#include "ui/params/ParamsUITargetProvider.h"

namespace bw::ParamsTypes {

void Register(engine::TypeRegistry& registry) {
    // The name strings are written out apart from the C++ classes, so renaming a class leaves its
    // registered name as it was; a new component here needs its own line.
    registry.Register<ParamUI>("Game.UI.Params.ParamUI").Base<engine::Component>();
    registry.Register<ParamLegendUI>("Game.UI.Params.ParamLegendUI").Base<engine::Component>();
    registry.Register<LegendsUI>("Game.UI.Params.LegendsUI").Base<engine::Component>();
    registry.Register<ParamsUITargetProvider>("Game.UI.Params.ParamsUITargetProvider")
        .Base<engine::Component>();
    registry.Register<ParamUITarget>("Game.UI.Params.ParamUITarget").Base<engine::Component>();
}

}  // namespace bw::ParamsTypes
