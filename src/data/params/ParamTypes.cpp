#include "data/ParamTypes.h"

#include "core/IMoney.h"
#include "core/ITrader.h"
#include "data/MoneyParam.h"
#include "data/ParamIds.h"
#include "data/ParamTrader.h"
#include "data/ParamsContainerIds.h"
#include "data/ParamsInfo.h"

namespace bw {

void ParamTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<ParamId>("Game.Data.Params.ParamId").Base<engine::Asset>();
    registry.Register<ParamIds>("Game.Data.Params.ParamIds").Base<engine::Asset>();
    registry.Register<ParamsContainerId>("Game.Data.Params.ParamsContainerId").Base<engine::Asset>();
    registry.Register<ParamsContainerIds>("Game.Data.Params.ParamsContainerIds").Base<engine::Asset>();
    registry.Register<ParamsInfo>("Game.Data.Params.ParamsInfo").Base<engine::Asset>();
    registry.Register<MoneyParam>("Game.Data.Params.MoneyParam").Interface<IMoney>();
    registry.Register<ParamTrader>("Game.Data.Params.ParamTrader").Interface<ITrader>();
}

}  // namespace bw
