#include "data/DataTypes.h"

#include "core/RemoteBalanceKeysInfo.h"
#include "core/TimeInfo.h"
#include "core/TradeTypes.h"
#include "data/BonusTypes.h"
#include "data/BuildInfo.h"
#include "data/DataScope.h"
#include "data/LocationEventTypes.h"
#include "data/ModuleTypes.h"
#include "data/NecessityTypes.h"
#include "data/ParamTypes.h"
#include "data/PatientCareTypes.h"
#include "data/ProfileTypes.h"
#include "data/PushNotificationsInfo.h"
#include "data/RealEventTypes.h"
#include "data/RemoteBalanceTypes.h"
#include "data/RemoteStartedCrystalsBalanceInfo.h"
#include "data/ResearchTypes.h"
#include "data/ScheduleTypes.h"
#include "data/ShopTypes.h"
#include "data/SkinTypes.h"
#include "data/UnitTypes.h"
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
    registry.Register<PushNotificationsInfo>("Game.Data.PushNotificationsInfo").Base<engine::Asset>();
    registry.Register<RemoteStartedCrystalsBalanceInfo>("Game.Data.RemoteStartedCrystalsBalanceInfo")
        .Base<engine::Asset>();
    NecessityTypes::Register(registry);
    BonusTypes::Register(registry);
    ResearchTypes::Register(registry);
    registry.Register<Storage>("Foundation.Persistence.Storage").Base<engine::Asset>();
    registry.Register<RemoteBalanceKeysInfo>("Core.RemoteBalanceKeysInfo").Base<engine::Asset>();
    registry.Register<TimeInfo>("Core.TimeInfo").Base<engine::Asset>();
    registry.Register<BuildInfo>("Game.Data.BuildInfo").Base<engine::Asset>();
    registry.Register<DataScope>("Game.Data.DataScope").Base<engine::Component>();
}

}  // namespace bw
