/*
 * Registers the logic layer's types in one pass. Start-up components and two reward infos go
 * straight into the given registry under explicit names, while the other classes run their own
 * static Register, which takes no registry argument.
 */
#include "logic/LogicTypes.h"

#include "logic/economy/BonusControllers.h"
#include "logic/economy/RewardControllers.h"
#include "logic/profiles/TraitControllers.h"
#include "logic/quests/QuestEntities.h"
#include "logic/quests/QuestsController.h"
#include "logic/real_events/RealEventLocationController.h"
#include "logic/research/ResearchEntityControllers.h"
#include "logic/schedule/RelativeScheduleController.h"
#include "logic/startup/ControllerScope.h"
#include "logic/startup/LocationScope.h"
#include "logic/startup/RemoteBalanceScope.h"
#include "logic/startup/SDKInitChecker.h"

namespace bw {

void LogicTypes::Register(engine::TypeRegistry& registry) {
    // Scenes and templates refer to these components by the quoted name, not by the C++ class, so
    // a class can be renamed freely but its string must stay. The base lets them be handled as
    // engine components.
    registry.Register<RemoteBalanceScope>("Game.Logic.RemoteBalanceScope").Base<engine::Component>();
    registry.Register<ControllerScope>("Game.Logic.ControllerScope").Base<engine::Component>();
    registry.Register<SDKInitChecker>("Game.Logic.SDKInitChecker").Base<engine::Component>();
    registry.Register<LocationScope>("Game.Logic.LocationScope").Base<engine::Component>();
    RelativeScheduleController::Register();
    RealEventLocationController::Register();
    TraitCouples::Register();
    // These two are plain data behind IRewardInfo, so they are registered with that interface
    // instead of a component base.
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
