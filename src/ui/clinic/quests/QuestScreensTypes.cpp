#include "ui/clinic/quests/QuestScreensTypes.h"

#include "engine/objects/Component.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/clinic/quests/AnalyticalQuestReward.h"

namespace bw::QuestScreensTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<AnalyticalQuestReward>("Game.UI.Clinic.AnalyticalQuestReward")
        .Base<engine::Component>();
}

}  // namespace bw::QuestScreensTypes
