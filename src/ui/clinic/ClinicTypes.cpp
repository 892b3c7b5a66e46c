/*
 * Binds the component classes of the clinic's screens and overlays to the string names under which
 * scene content refers to them. Register makes one entry per class, each with its base class, then
 * hands the same registry to the Register functions of the nested screen groups, so a single call
 * covers the whole area. Besides the registry it also adds to InjectableKinds, which is reached
 * through a static call and not through the argument.
 */
#include "ui/clinic/ClinicTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "ui/clinic/ActiveResearchWarning.h"
#include "ui/clinic/BusyOverlay.h"
#include "ui/clinic/ConstructionOverlay.h"
#include "ui/clinic/EngineeringBureau.h"
#include "ui/clinic/InteractLockedResearchOverlay.h"
#include "ui/clinic/JobRequireModuleMessage.h"
#include "ui/clinic/ModuleOverlays.h"
#include "ui/clinic/NecessityUI.h"
#include "ui/clinic/RecoveryOverlay.h"
#include "ui/clinic/ResearchAreaCard.h"
#include "ui/clinic/ResearchAreasModal.h"
#include "ui/clinic/ResearchBadge.h"
#include "ui/clinic/ResearchBadges.h"
#include "ui/clinic/ResearchGroupCard.h"
#include "ui/clinic/ResearchModal.h"
#include "ui/clinic/ResearchOverlay.h"
#include "ui/clinic/ResearchPurchaseAnalytics.h"
#include "ui/clinic/ResearchedAreasUI.h"
#include "ui/clinic/ResearchedModuleModal.h"
#include "ui/clinic/SlideTimerUI.h"
#include "ui/clinic/StaffLimitWarning.h"
#include "ui/clinic/StaffPriceBonusUI.h"
#include "ui/clinic/TalentNodeUI.h"
#include "ui/clinic/TalentWidgets.h"
#include "ui/clinic/TalentsResearchModal.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/clinic/UnitOverlayPeriodicElement.h"
#include "ui/clinic/UnitOverlays.h"
#include "ui/clinic/UnitStaffUI.h"
#include "ui/clinic/UnitsStaffModal.h"
#include "ui/clinic/UsageRequireUnit.h"
#include "ui/clinic/events/EventsScreensTypes.h"
#include "ui/clinic/item_overlays/ItemOverlaysTypes.h"
#include "ui/clinic/location_events/LocationEventsScreensTypes.h"
#include "ui/clinic/locations/LocationsScreensTypes.h"
#include "ui/clinic/patients/PatientsScreensTypes.h"
#include "ui/clinic/profiles/ProfilesScreensTypes.h"
#include "ui/clinic/quests/QuestScreensTypes.h"
#include "ui/clinic/schedule/ScheduleScreensTypes.h"
#include "ui/clinic/units/UnitsScreensTypes.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/OfferModal.h"
#include "ui/widgets/Badge.h"

namespace bw::ClinicTypes {

// The names are plain strings, not derived from the C++ classes: the classes live in bw, the names
// start with Game.UI.Clinic. Renaming a class therefore leaves its string as it is, while changing
// a string cuts off content that uses it. A new component needs its header included above, since
// the template takes the class itself, and a line here with its direct base.
void Register(engine::TypeRegistry& registry) {
    registry.Register<UnitsStaffModal>("Game.UI.Clinic.UnitsStaffModal").Base<engine::Component>();
    registry.Register<UnitStaffUI>("Game.UI.Clinic.UnitStaffUI").Base<engine::Component>();
    registry.Register<UnitOverlays>("Game.UI.Clinic.UnitOverlays").Base<engine::Component>();
    registry.Register<UnitOverlay>("Game.UI.Clinic.UnitOverlay").Base<engine::Component>();
    registry.Register<UnitOverlayElement>("Game.UI.Clinic.UnitOverlayElement").Base<engine::Component>();
    // The handles of BusyOverlay point to UnitOverlayElement components, registered just above, so
    // both entries are needed for its signs to be set up from content.
    registry.Register<BusyOverlay>("Game.UI.Clinic.BusyOverlay").Base<engine::Component>();
    registry.Register<RecoveryOverlay>("Game.UI.Clinic.RecoveryOverlay").Base<engine::Component>();
    registry.Register<UnitOverlayPeriodicElement>("Game.UI.Clinic.UnitOverlayPeriodicElement")
        .Base<engine::Component>();
    registry.Register<ResearchModal>("Game.UI.Clinic.ResearchModal").Base<engine::Component>();
    registry.Register<EngineeringBureau>("Game.UI.Clinic.EngineeringBureau").Base<engine::Component>();
    registry.Register<ResearchGroupCard>("Game.UI.Clinic.ResearchGroupCard").Base<engine::Component>();
    registry.Register<ResearchAreasModal>("Game.UI.Clinic.ResearchAreasModal").Base<engine::Component>();
    registry.Register<ResearchAreaCard>("Game.UI.Clinic.ResearchAreaCard").Base<engine::Component>();
    registry.Register<ActiveResearchWarning>("Game.UI.Clinic.ActiveResearchWarning")
        .Base<engine::Component>();
    registry.Register<ResearchPurchaseAnalytics>("Game.UI.Clinic.ResearchPurchaseAnalytics")
        .Base<engine::Component>();
    registry.Register<ModuleOverlays>("Game.UI.Clinic.ModuleOverlays").Base<engine::Component>();
    registry.Register<ConstructionOverlay>("Game.UI.Clinic.ConstructionOverlay").Base<engine::Component>();
    registry.Register<ResearchOverlay>("Game.UI.Clinic.ResearchOverlay").Base<engine::Component>();
    registry.Register<InteractLockedResearchOverlay>("Game.UI.Clinic.InteractLockedResearchOverlay")
        .Base<engine::Component>();
    registry.Register<ResearchedAreasUI>("Game.UI.Clinic.ResearchedAreasUI").Base<engine::Component>();
    // An offer of the scope's validators, as the shop's offers are.
    InjectableKinds::Add<ResearchedAreasUI, IOfferValidator, OfferModal>();
    registry.Register<ResearchedModuleModal>("Game.UI.Clinic.ResearchedModuleModal")
        .Base<engine::Component>();
    registry.Register<UsageRequireUnit>("Game.UI.Clinic.UsageRequireUnit").Base<engine::Component>();
    registry.Register<JobRequireModuleMessage>("Game.UI.Clinic.JobRequireModuleMessage")
        .Base<engine::Component>();
    registry.Register<StaffPriceBonusUI>("Game.UI.Clinic.StaffPriceBonusUI").Base<engine::Component>();
    registry.Register<StaffLimitWarning>("Game.UI.Clinic.StaffLimitWarning").Base<engine::Component>();
    // The badges form a chain and not a flat list: ResearchBadge stands on Badge, and the next two
    // stand on ResearchBadge. Each entry names its direct base, and the parent is registered ahead
    // of its children.
    registry.Register<ResearchBadge>("Game.UI.Clinic.ResearchBadge").Base<Badge>();
    registry.Register<ResearchAvailableBadge>("Game.UI.Clinic.ResearchAvailableBadge").Base<ResearchBadge>();
    registry.Register<ResearchProgressBadge>("Game.UI.Clinic.ResearchProgressBadge").Base<ResearchBadge>();
    // Easily confused with ResearchAvailableBadge two lines up: this is another class, with
    // another name string, and it stands directly on Badge and not on ResearchBadge.
    registry.Register<AvailableResearchBadge>("Game.UI.Clinic.AvailableResearchBadge").Base<Badge>();
    registry.Register<TalentsResearchModal>("Game.UI.Clinic.TalentsResearchModal").Base<engine::Component>();
    registry.Register<TalentNodeUI>("Game.UI.Clinic.TalentNodeUI").Base<engine::Component>();
    registry.Register<TalentTimeUI>("Game.UI.Clinic.TalentTimeUI").Base<engine::Component>();
    registry.Register<TalentDescriptionUI>("Game.UI.Clinic.TalentDescriptionUI").Base<engine::Component>();
    // BusyOverlay looks for this component on the bar it creates for the recovery param, to set
    // the range of its scale.
    registry.Register<NecessityUI>("Game.UI.Clinic.NecessityUI").Base<engine::Component>();
    registry.Register<SlideTimerUI>("Game.UI.Clinic.SlideTimerUI").Base<engine::Component>();
    // Each nested group keeps its own list, so a component of one of these groups is added there
    // and not here. A new group needs its header included above and its call in this block, or its
    // components stay unknown to the registry.
    LocationsScreensTypes::Register(registry);
    UnitsScreensTypes::Register(registry);
    LocationEventsScreensTypes::Register(registry);
    ItemOverlaysTypes::Register(registry);
    QuestScreensTypes::Register(registry);
    ScheduleScreensTypes::Register(registry);
    ProfilesScreensTypes::Register(registry);
    EventsScreensTypes::Register(registry);
    PatientsScreensTypes::Register(registry);
}

}  // namespace bw::ClinicTypes
