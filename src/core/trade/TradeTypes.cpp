/*
 * Registers each type under a name string, together with the interface or base through which it
 * can be held.
 */
#include "core/trade/TradeTypes.h"

#include "core/trade/MoneyAds.h"
#include "core/trade/MoneyFree.h"
#include "core/trade/MoneyHard.h"
#include "core/trade/MoneyIndicatorElement.h"
#include "core/trade/MoneySoft.h"
#include "core/trade/TradeInfo.h"
#include "core/trade/TraderBehaviour.h"

namespace bw {

// The money kinds are registered as IMoney, the type that the amounts in TradeInfo are held by. No
// kind of ITrader is registered here, only the component that holds one.
void TradeTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<MoneyAds>("Game.Core.Trade.MoneyAds").Interface<IMoney>();
    registry.Register<MoneyFree>("Game.Core.Trade.MoneyFree").Interface<IMoney>();
    registry.Register<MoneyHard>("Game.Core.Trade.MoneyHard").Interface<IMoney>();
    registry.Register<MoneySoft>("Game.Core.Trade.MoneySoft").Interface<IMoney>();
    registry.Register<MoneyIndicatorElement>("Game.Core.Trade.MoneyIndicatorElement")
        .Base<engine::Component>();
    registry.Register<TradeInfo>("Game.Core.Trade.TradeInfo").Base<engine::Asset>();
    registry.Register<TraderBehaviour>("Game.Core.Trade.TraderBehaviour").Base<engine::Component>();
}

}  // namespace bw
