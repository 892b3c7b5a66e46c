/*
 * Makes the real-money price, its trader and the restore button known to the type registry, each
 * with the interface or base it serves as.
 */
#include "monetisation/real_money/RealMoneyTypes.h"

#include "engine/objects/Component.h"
#include "monetisation/real_money/MoneyReal.h"
#include "monetisation/real_money/RestorePurchasesButton.h"
#include "monetisation/real_money/TraderReal.h"

namespace bw {

void RealMoneyTypes::Register(engine::TypeRegistry& registry) {
    // Content refers to these types by the strings, so they must stay as they are even when a
    // class is renamed.
    registry.Register<MoneyReal>("Game.Monetisation.MoneyReal").Interface<IMoney>();
    registry.Register<TraderReal>("Game.Monetisation.TraderReal").Interface<ITrader>();
    registry.Register<RestorePurchasesButton>("Game.Monetisation.RestorePurchasesButton")
        .Base<engine::Component>();
}

}  // namespace bw
