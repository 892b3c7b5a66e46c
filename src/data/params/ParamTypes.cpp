/*
 * Registers the param classes under fixed text names, assets by their base and the trade classes
 * by the interface they are used through.
 */
#include "data/params/ParamTypes.h"

#include "core/trade/IMoney.h"
#include "core/trade/ITrader.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTrader.h"
#include "data/params/ParamsContainerIds.h"
#include "data/params/ParamsInfo.h"

namespace bw {

void ParamTypes::Register(engine::TypeRegistry& registry) {
    // The names are literals of their own and do not follow the C++ namespace, so renaming or
    // moving a class leaves them unchanged.
    registry.Register<ParamId>("Game.Data.Params.ParamId").Base<engine::Asset>();
    registry.Register<ParamIds>("Game.Data.Params.ParamIds").Base<engine::Asset>();
    registry.Register<ParamsContainerId>("Game.Data.Params.ParamsContainerId").Base<engine::Asset>();
    registry.Register<ParamsContainerIds>("Game.Data.Params.ParamsContainerIds").Base<engine::Asset>();
    registry.Register<ParamsInfo>("Game.Data.Params.ParamsInfo").Base<engine::Asset>();
    // Registered by interface, so a field typed as IMoney can hold this class.
    registry.Register<MoneyParam>("Game.Data.Params.MoneyParam").Interface<IMoney>();
    registry.Register<ParamTrader>("Game.Data.Params.ParamTrader").Interface<ITrader>();
}

}  // namespace bw
