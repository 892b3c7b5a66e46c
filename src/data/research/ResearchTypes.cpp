#include "data/ResearchTypes.h"

#include "data/FirebaseQuestDependsInfo.h"
#include "data/MoneyRewardInfoRegistrator.h"
#include "data/QuestEntityInfos.h"
#include "data/QuestGoalInfos.h"
#include "data/QuestsInfo.h"
#include "data/ResearchCommonInfo.h"
#include "data/ResearchGroups.h"
#include "data/ResearchIds.h"
#include "data/ResearchesInfo.h"

namespace bw {

void ResearchTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<ResearchId>("Game.Data.Researches.ResearchId").Base<engine::Asset>();
    registry.Register<ResearchIds>("Game.Data.Researches.ResearchIds").Base<engine::Asset>();
    registry.Register<ResearchGroup>("Game.Data.Researches.ResearchGroup").Base<engine::Asset>();
    registry.Register<ResearchGroups>("Game.Data.Researches.ResearchGroups").Base<engine::Asset>();
    registry.Register<ResearchesInfo>("Game.Data.Researches.ResearchesInfo").Base<engine::Asset>();
    registry.Register<ResearchModuleCommonInfo>("Game.Data.Researches.ResearchModuleCommonInfo")
        .Interface<ResearchCommonInfo>();
    registry.Register<ResearchTalentCommonInfo>("Game.Data.Researches.ResearchTalentCommonInfo")
        .Interface<ResearchCommonInfo>();
    registry.Register<QuestsInfo>("Game.Data.Quests.QuestsInfo").Base<engine::Asset>();
    ModuleEntityInfo::Register();
    ResearchAreaEntityInfo::Register();
    ResearchTalentEntityInfo::Register();
    UnitsEntityInfo::Register();
    ParamGoalInfo::Register();
    ResearchTalentGoalInfo::Register();
    MoneyRewardInfoRegistrator::Register();
    FirebaseQuestDependsInfo::Register();
}

}  // namespace bw
