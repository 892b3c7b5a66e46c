#include "logic/LogicTypes.h"

#include "logic/BonusControllers.h"
#include "logic/ControllerScope.h"
#include "logic/LocationScope.h"
#include "logic/QuestEntities.h"
#include "logic/QuestsController.h"
#include "logic/RealEventLocationController.h"
#include "logic/RelativeScheduleController.h"
#include "logic/RemoteBalanceScope.h"
#include "logic/ResearchEntityControllers.h"
#include "logic/RewardControllers.h"
#include "logic/SDKInitChecker.h"
#include "logic/units/TraitControllers.h"

namespace bw {

void LogicTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<RemoteBalanceScope>("Game.Logic.RemoteBalanceScope").Base<engine::Component>();
    registry.Register<ControllerScope>("Game.Logic.ControllerScope").Base<engine::Component>();
    registry.Register<SDKInitChecker>("Game.Logic.SDKInitChecker").Base<engine::Component>();
    registry.Register<LocationScope>("Game.Logic.LocationScope").Base<engine::Component>();
    RelativeScheduleController::Register();
    RealEventLocationController::Register();
    TraitCouples::Register();
    registry.Register<TimeTravelMoneyRewardInfo>("Game.Logic.Rewards.TimeTravelMoneyRewardInfo")
        .Interface<IRewardInfo>();
    registry.Register<TimeTravelReformRewardInfo>("Game.Logic.Rewards.TimeTravelReformRewardInfo")
        .Interface<IRewardInfo>();
    BonusControllers::Register();
    ModuleResearchController::Register();
    TalentResearchController::Register();
    ModuleEntity::Register();
    ResearchAreaEntity::Register();
    ResearchTalentEntity::Register();
    UnitsEntity::Register();
    QuestsController::Register();
    BonusRewardController::Register();
    TimeTravelMoneyRewardController::Register();
    TimeTravelReformRewardController::Register();
}

}  // namespace bw
