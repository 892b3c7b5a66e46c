/*
 * Makes the location event components known to the type registry, and the offer also to the
 * look-up of injectables.
 */
#include "ui/clinic/location_events/LocationEventsScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "ui/clinic/location_events/LocationEventMessageModal.h"
#include "ui/clinic/location_events/LocationEventMessageUI.h"
#include "ui/clinic/location_events/LocationEventModalAnalytics.h"

namespace bw::LocationEventsScreensTypes {

void Register(engine::TypeRegistry& registry) {
    // Content refers to a component by this string, so it has to stay as it is when the C++ class
    // is renamed.
    registry.Register<LocationEventMessageModal>("Game.UI.Clinic.LocationEventMessageModal")
        .Base<engine::Component>();
    registry.Register<LocationEventModalAnalytics>("Game.UI.Clinic.LocationEventModalAnalytics")
        .Base<engine::Component>();
    // A validator of the UI scope, which the offer pipeline finds among its injectables.
    registry.Register<LocationEventMessageUI>("Game.UI.Clinic.LocationEventMessageUI")
        .Base<engine::Component>();
    // The registration above names only engine::Component as the base; the two kinds under which
    // the offer can be found are given here.
    InjectableKinds::Add<LocationEventMessageUI, IOfferValidator, OfferModal>();
}

}  // namespace bw::LocationEventsScreensTypes
