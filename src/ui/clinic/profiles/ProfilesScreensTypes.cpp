#include "ui/clinic/profiles/ProfilesScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "ui/clinic/profiles/AvailableProfileBadge.h"
#include "ui/clinic/profiles/ProfileAvailabilityUIWithAnimation.h"
#include "ui/clinic/profiles/ProfileCardUI.h"
#include "ui/clinic/profiles/ProfileModal.h"
#include "ui/clinic/profiles/ProfilesAutoOwner.h"
#include "ui/clinic/profiles/ProfilesAvailabilityUI.h"
#include "ui/clinic/profiles/ProfilesGroupUI.h"
#include "ui/clinic/profiles/ProfilesModal.h"
#include "ui/clinic/profiles/TraitTooltip.h"
#include "ui/clinic/profiles/TraitUIProgress.h"

namespace bw::ProfilesScreensTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<ProfileCardUI>("Game.UI.Clinic.ProfileCardUI").Base<engine::Component>();
    registry.Register<ProfileAvailabilityUI>("Game.UI.Clinic.ProfileAvailabilityUI")
        .Base<engine::Component>();
    registry.Register<ProfileAvailabilityUIWithAnimation>("Game.UI.Clinic.ProfileAvailabilityUIWithAnimation")
        .Base<ProfileAvailabilityUI>();
    registry.Register<ProfilesAvailabilityUI>("Game.UI.Clinic.ProfilesAvailabilityUI")
        .Base<engine::Component>();
    registry.Register<AvailableProfileBadge>("Game.UI.Clinic.AvailableProfileBadge").Base<Badge>();
    registry.Register<ProfilesAutoOwner>("Game.UI.Clinic.ProfilesAutoOwner").Base<engine::Component>();
    registry.Register<TraitUIProgress>("Game.UI.Clinic.TraitUIProgress").Base<engine::Component>();
    registry.Register<TraitTooltip>("Game.UI.Clinic.TraitTooltip").Base<engine::Component>();
    registry.Register<ProfilesModal>("Game.UI.Clinic.ProfilesModal").Base<engine::Component>();
    registry.Register<ProfilesGroupUI>("Game.UI.Clinic.ProfilesGroupUI").Base<engine::Component>();
    registry.Register<ProfileModal>("Game.UI.Clinic.ProfileModal").Base<engine::Component>();
}

}  // namespace bw::ProfilesScreensTypes
