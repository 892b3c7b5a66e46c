/*
 * Gathers the type registrations needed to read the data scope and its configuration assets from
 * content. Families of related types register through their own classes, while types that stand
 * alone are registered here directly with a name and a base. DataScope can only hold what was
 * read, so a new asset class has to be registered here or in one of the families.
 */
#include "data/DataTypes.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/TimeInfo.h"
#include "core/trade/TradeTypes.h"
#include "data/AnalyticsInfo.h"
#include "data/DataScope.h"
#include "data/economy/BonusTypes.h"
#include "data/economy/ShopTypes.h"
#include "data/economy/SkinTypes.h"
#include "data/location_events/LocationEventTypes.h"
#include "data/messages/PushNotificationsInfo.h"
#include "data/minigame/MiniGameTypes.h"
#include "data/modules/BuildInfo.h"
#include "data/modules/ModuleTypes.h"
#include "data/params/ParamTypes.h"
#include "data/profiles/ProfileTypes.h"
#include "data/real_events/RealEventTypes.h"
#include "data/remote_balance/RemoteBalanceTypes.h"
#include "data/remote_balance/RemoteStartedCrystalsBalanceInfo.h"
#include "data/research/ResearchTypes.h"
#include "data/schedule/ScheduleTypes.h"
#include "data/supplies/NecessityTypes.h"
#include "data/supplies/PatientCareTypes.h"
#include "data/units/UnitTypes.h"
#include "foundation/persistence/Storage.h"

namespace bw {

void DataTypes::Register(engine::TypeRegistry& registry) {
    TradeTypes::Register(registry);
    ParamTypes::Register(registry);
    ModuleTypes::Register(registry);
    ScheduleTypes::Register(registry);
    SkinTypes::Register(registry);
    ShopTypes::Register(registry);
    UnitTypes::Register(registry);
    ProfileTypes::Register(registry);
    PatientCareTypes::Register(registry);
    RealEventTypes::Register(registry);
    RemoteBalanceTypes::Register(registry);
    LocationEventTypes::Register(registry);
    // The quoted name is independent of the C++ class and its namespace: changing it would cut off
    // content that uses it, while renaming the class would not. The base is engine::Asset, the
    // type that the entries of DataScope::infos refer to.
    registry.Register<AnalyticsInfo>("Core.Analytics.AnalyticsInfo").Base<engine::Asset>();
    registry.Register<PushNotificationsInfo>("Game.Data.PushNotificationsInfo").Base<engine::Asset>();
    registry.Register<RemoteStartedCrystalsBalanceInfo>("Game.Data.RemoteStartedCrystalsBalanceInfo")
        .Base<engine::Asset>();
    NecessityTypes::Register(registry);
    BonusTypes::Register(registry);
    ResearchTypes::Register(registry);
    minigame::MiniGameTypes::Register(registry);
    registry.Register<Storage>("Foundation.Persistence.Storage").Base<engine::Asset>();
    registry.Register<RemoteBalanceKeysInfo>("Core.RemoteBalanceKeysInfo").Base<engine::Asset>();
    registry.Register<TimeInfo>("Core.TimeInfo").Base<engine::Asset>();
    registry.Register<BuildInfo>("Game.Data.BuildInfo").Base<engine::Asset>();
    // The scope itself is a component, not an asset like the types above, so it gets a different
    // base.
    registry.Register<DataScope>("Game.Data.DataScope").Base<engine::Component>();
}

}  // namespace bw
