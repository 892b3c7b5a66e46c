#include "logic/LogicTypes.h"

#include "logic/ControllerScope.h"
#include "logic/LocationScope.h"
#include "logic/RealEventLocationController.h"
#include "logic/RelativeScheduleController.h"
#include "logic/RemoteBalanceScope.h"
#include "logic/SDKInitChecker.h"

namespace bw {

void LogicTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<RemoteBalanceScope>("Game.Logic.RemoteBalanceScope").Base<engine::Component>();
    registry.Register<ControllerScope>("Game.Logic.ControllerScope").Base<engine::Component>();
    registry.Register<SDKInitChecker>("Game.Logic.SDKInitChecker").Base<engine::Component>();
    registry.Register<LocationScope>("Game.Logic.LocationScope").Base<engine::Component>();
    RelativeScheduleController::Register();
    RealEventLocationController::Register();
}

}  // namespace bw
