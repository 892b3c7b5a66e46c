/*
 * Ties the component classes of the profiles screens to the type names used by the content, and
 * states a base class for each. One call to Register does all of it, and the only state it touches
 * is the registry and the injectable kinds.
 */
#include "ui/clinic/profiles/ProfilesScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "ui/clinic/profiles/AvailableProfileBadge.h"
#include "ui/clinic/profiles/CompleteProfileModalAnalytics.h"
#include "ui/clinic/profiles/CompleteProfileResearchModal.h"
#include "ui/clinic/profiles/LocationProfiles.h"
#include "ui/clinic/profiles/ProfileAvailabilityUIWithAnimation.h"
#include "ui/clinic/profiles/ProfileCardUI.h"
#include "ui/clinic/profiles/ProfileModal.h"
#include "ui/clinic/profiles/ProfileProgressIndicator.h"
#include "ui/clinic/profiles/ProfileUI.h"
#include "ui/clinic/profiles/ProfilesAutoOwner.h"
#include "ui/clinic/profiles/ProfilesAvailabilityUI.h"
#include "ui/clinic/profiles/ProfilesGroupUI.h"
#include "ui/clinic/profiles/ProfilesModal.h"
#include "ui/clinic/profiles/ProfilesProgressIndicator.h"
#include "ui/clinic/profiles/ResearchNewProfileCompleteUI.h"
#include "ui/clinic/profiles/SimpleProfileAvailabilityUI.h"
#include "ui/clinic/profiles/TraitInfoUI.h"
#include "ui/clinic/profiles/TraitTooltip.h"
#include "ui/clinic/profiles/TraitUI.h"
#include "ui/clinic/profiles/TraitUIProgress.h"
#include "ui/clinic/profiles/UnitProfileUI.h"

namespace bw::ProfilesScreensTypes {

// The strings are the link to the content and are independent of the C++ names: renaming a class
// here must leave its string alone, or content that uses the old name no longer finds the type. A
// new component of these screens needs its own line with a name not used yet.
void Register(engine::TypeRegistry& registry) {
    registry.Register<ProfileCardUI>("Game.UI.Clinic.ProfileCardUI").Base<engine::Component>();
    // Registered ahead of the two availability types below that name it as their base.
    registry.Register<ProfileAvailabilityUI>("Game.UI.Clinic.ProfileAvailabilityUI")
        .Base<engine::Component>();
    // The base given is ProfileAvailabilityUI and not Component, which records that this type can
    // stand where the general availability component is expected.
    registry.Register<ProfileAvailabilityUIWithAnimation>("Game.UI.Clinic.ProfileAvailabilityUIWithAnimation")
        .Base<ProfileAvailabilityUI>();
    registry.Register<ProfilesAvailabilityUI>("Game.UI.Clinic.ProfilesAvailabilityUI")
        .Base<engine::Component>();
    // Badge is the base here, and it is not registered in this function.
    registry.Register<AvailableProfileBadge>("Game.UI.Clinic.AvailableProfileBadge").Base<Badge>();
    registry.Register<ProfilesAutoOwner>("Game.UI.Clinic.ProfilesAutoOwner").Base<engine::Component>();
    registry.Register<TraitUIProgress>("Game.UI.Clinic.TraitUIProgress").Base<engine::Component>();
    registry.Register<TraitTooltip>("Game.UI.Clinic.TraitTooltip").Base<engine::Component>();
    registry.Register<ProfilesModal>("Game.UI.Clinic.ProfilesModal").Base<engine::Component>();
    registry.Register<ProfilesGroupUI>("Game.UI.Clinic.ProfilesGroupUI").Base<engine::Component>();
    registry.Register<ProfileModal>("Game.UI.Clinic.ProfileModal").Base<engine::Component>();
    // The second type based on ProfileAvailabilityUI; its Fields, Inject and Start all call that
    // base first.
    registry.Register<SimpleProfileAvailabilityUI>("Game.UI.Clinic.SimpleProfileAvailabilityUI")
        .Base<ProfileAvailabilityUI>();
    registry.Register<TraitInfoUI>("Game.UI.Clinic.TraitInfoUI").Base<engine::Component>();
    registry.Register<ProfileProgressIndicator>("Game.UI.Clinic.ProfileProgressIndicator")
        .Base<engine::Component>();
    registry.Register<ProfilesProgressIndicator>("Game.UI.Clinic.ProfilesProgressIndicator")
        .Base<engine::Component>();
    registry.Register<ProfileUI>("Game.UI.Clinic.ProfileUI").Base<engine::Component>();
    registry.Register<UnitProfileUI>("Game.UI.Clinic.UnitProfileUI").Base<engine::Component>();
    registry.Register<TraitUI>("Game.UI.Clinic.TraitUI").Base<engine::Component>();
    registry.Register<LocationProfiles>("Game.UI.Clinic.LocationProfiles").Base<engine::Component>();
    registry.Register<CompleteProfileResearchModal>("Game.UI.Clinic.CompleteProfileResearchModal")
        .Base<engine::Component>();
    registry.Register<CompleteProfileModalAnalytics>("Game.UI.Clinic.CompleteProfileModalAnalytics")
        .Base<engine::Component>();
    registry.Register<ResearchNewProfileCompleteUI>("Game.UI.Clinic.ResearchNewProfileCompleteUI")
        .Base<engine::Component>();
    // This component is also an OfferModal and an IOfferValidator, which its registration above
    // does not say, so those two types are listed for it separately.
    InjectableKinds::Add<ResearchNewProfileCompleteUI, IOfferValidator, OfferModal>();
}

}  // namespace bw::ProfilesScreensTypes
