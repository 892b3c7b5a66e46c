/*
 * Registers the research and quest types in two ways. The ids, groups, tables and looks are
 * entered in the registry passed in, under fixed names; the parts of quests are registered by
 * static functions of their own classes.
 */
#include "data/research/ResearchTypes.h"

#include "data/quests/FirebaseQuestDependsInfo.h"
#include "data/quests/MoneyRewardInfoRegistrator.h"
#include "data/quests/QuestEntityInfos.h"
#include "data/quests/QuestGoalInfos.h"
#include "data/quests/QuestsInfo.h"
#include "data/quests/SkinRewardInfoRegistrator.h"
#include "data/research/ResearchCommonInfo.h"
#include "data/research/ResearchGroups.h"
#include "data/research/ResearchIds.h"
#include "data/research/ResearchesInfo.h"

namespace bw {

void ResearchTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<ResearchId>("Game.Data.Researches.ResearchId").Base<engine::Asset>();
    registry.Register<ResearchIds>("Game.Data.Researches.ResearchIds").Base<engine::Asset>();
    registry.Register<ResearchGroup>("Game.Data.Researches.ResearchGroup").Base<engine::Asset>();
    registry.Register<ResearchGroups>("Game.Data.Researches.ResearchGroups").Base<engine::Asset>();
    registry.Register<ResearchesInfo>("Game.Data.Researches.ResearchesInfo").Base<engine::Asset>();
    // The two looks are entered under their shared base ResearchCommonInfo, not as assets, so that
    // either kind can stand where a look is expected.
    registry.Register<ResearchModuleCommonInfo>("Game.Data.Researches.ResearchModuleCommonInfo")
        .Interface<ResearchCommonInfo>();
    registry.Register<ResearchTalentCommonInfo>("Game.Data.Researches.ResearchTalentCommonInfo")
        .Interface<ResearchCommonInfo>();
    registry.Register<QuestsInfo>("Game.Data.Quests.QuestsInfo").Base<engine::Asset>();
    // These calls are not handed `registry`. A new kind of quest entity, goal or reward that
    // registers itself this way needs its own call beside them.
    ModuleEntityInfo::Register();
    ResearchAreaEntityInfo::Register();
    ResearchTalentEntityInfo::Register();
    UnitsEntityInfo::Register();
    ParamGoalInfo::Register();
    ResearchTalentGoalInfo::Register();
    MoneyRewardInfoRegistrator::Register();
    SkinRewardInfoRegistrator::RegisterSkin();
    FirebaseQuestDependsInfo::Register();
}

}  // namespace bw
