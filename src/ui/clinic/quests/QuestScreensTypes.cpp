/*
 * Enters the quest screen components in the type registry under fixed names, each with
 * engine::Component as its base. Along the way it makes two registrations that don't use the
 * registry argument: an injectable kind for the offer screen and the pairing of the module quest
 * pointer.
 */
#include "ui/clinic/quests/QuestScreensTypes.h"

#include "engine/objects/Component.h"
#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "ui/clinic/quests/AnalyticalQuestPanel.h"
#include "ui/clinic/quests/AnalyticalQuestReward.h"
#include "ui/clinic/quests/FirstHealedPatientsModal.h"
#include "ui/clinic/quests/FirstHealedPatientsUI.h"
#include "ui/clinic/quests/HealedPatientsRewardAnalytics.h"
#include "ui/clinic/quests/ModuleEntityIndicator.h"
#include "ui/clinic/quests/QuestUI.h"
#include "ui/clinic/quests/QuestsUI.h"

namespace bw::QuestScreensTypes {

void Register(engine::TypeRegistry& registry) {
    // The string is written out and not derived from the class, so renaming the C++ type must
    // leave it alone or content using the old name no longer matches.
    registry.Register<AnalyticalQuestReward>("Game.UI.Clinic.AnalyticalQuestReward")
        .Base<engine::Component>();
    registry.Register<FirstHealedPatientsUI>("Game.UI.Clinic.FirstHealedPatientsUI")
        .Base<engine::Component>();
    // An offer of the scope's validators, as the shop's offers are.
    InjectableKinds::Add<FirstHealedPatientsUI, IOfferValidator, OfferModal>();
    // Registered as a component only, unlike FirstHealedPatientsUI, which is also added as an
    // injectable kind.
    registry.Register<FirstHealedPatientsModal>("Game.UI.Clinic.FirstHealedPatientsModal")
        .Base<engine::Component>();
    registry.Register<HealedPatientsRewardAnalytics>("Game.UI.Clinic.HealedPatientsRewardAnalytics")
        .Base<engine::Component>();
    registry.Register<QuestsUI>("Game.UI.Clinic.QuestsUI").Base<engine::Component>();
    registry.Register<QuestUI>("Game.UI.Clinic.QuestUI").Base<engine::Component>();
    // The pointer a tap on a module quest starts.
    ModuleEntityIndicator::Register();
    registry.Register<AnalyticalQuestPanel>("Game.UI.Clinic.AnalyticalQuestPanel").Base<engine::Component>();
}

}  // namespace bw::QuestScreensTypes
