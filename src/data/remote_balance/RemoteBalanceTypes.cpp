/*
 * Enters the remote balance, shop, premium module and ads records in the type registry, each under
 * a fixed dotted name and with engine::Asset as its base. The calls share only the registry passed
 * in, and none uses the result of another.
 */
#include "data/remote_balance/RemoteBalanceTypes.h"

#include "data/economy/AdsInfo.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/economy/RemoteShopIapPriceInfo.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/modules/DependentPremiumModulesInfo.h"
#include "data/modules/RemotePremiumModulesInfo.h"
#include "data/remote_balance/RemoteAggregateInfo.h"
#include "data/remote_balance/RemoteBalanceInfo.h"
#include "data/units/RemoteUnitsLimits.h"

namespace bw {

void RemoteBalanceTypes::Register(engine::TypeRegistry& registry) {
    // The string is independent of the C++ name and namespace: renaming the class leaves the
    // registered name as it is, while editing the string changes it.
    registry.Register<RemoteBalanceInfo>("Game.Data.RemoteBalance.RemoteBalanceInfo").Base<engine::Asset>();
    registry.Register<RemoteAggregateInfo>("Game.Data.RemoteBalance.RemoteAggregateInfo")
        .Base<engine::Asset>();
    registry.Register<RemoteUnitsLimits>("Game.Data.RemoteBalance.RemoteUnitsLimits").Base<engine::Asset>();
    // The dotted path does not follow the source folders: this record's header lies in
    // data/economy, yet its name is under Shop.
    registry.Register<RemoteShopInfo>("Game.Data.Shop.RemoteShopInfo").Base<engine::Asset>();
    registry.Register<RemoteShopIapPriceInfo>("Game.Data.Shop.RemoteShopIapPriceInfo").Base<engine::Asset>();
    registry.Register<RemoteOffersInfo>("Game.Data.Shop.RemoteOffersInfo").Base<engine::Asset>();
    registry.Register<RemotePremiumModulesInfo>("Game.Data.Modules.RemotePremiumModulesInfo")
        .Base<engine::Asset>();
    registry.Register<DependentPremiumModulesInfo>("Game.Data.Modules.DependentPremiumModulesInfo")
        .Base<engine::Asset>();
    registry.Register<AdsInfo>("Game.Data.Ads.AdsInfo").Base<engine::Asset>();
}

}  // namespace bw
