#include "ui/clinic/quests/QuestScreensTypes.h"

#include "engine/objects/Component.h"
#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "ui/clinic/quests/AnalyticalQuestReward.h"
#include "ui/clinic/quests/FirstHealedPatientsModal.h"
#include "ui/clinic/quests/FirstHealedPatientsUI.h"
#include "ui/clinic/quests/HealedPatientsRewardAnalytics.h"

namespace bw::QuestScreensTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<AnalyticalQuestReward>("Game.UI.Clinic.AnalyticalQuestReward")
        .Base<engine::Component>();
    registry.Register<FirstHealedPatientsUI>("Game.UI.Clinic.FirstHealedPatientsUI")
        .Base<engine::Component>();
    // An offer of the scope's validators, as the shop's offers are.
    InjectableKinds::Add<FirstHealedPatientsUI, IOfferValidator, OfferModal>();
    registry.Register<FirstHealedPatientsModal>("Game.UI.Clinic.FirstHealedPatientsModal")
        .Base<engine::Component>();
    registry.Register<HealedPatientsRewardAnalytics>("Game.UI.Clinic.HealedPatientsRewardAnalytics")
        .Base<engine::Component>();
}

}  // namespace bw::QuestScreensTypes
