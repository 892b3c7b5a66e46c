/*
 * Enters the component types of the locations screens in the type registry, each under a fixed
 * name and with a base type, and adds two of them to the injectable kinds. The names are the keys
 * by which content refers to the types, so a string stays as it is when its C++ class is renamed.
 * A new component of these screens needs an entry of its own before content can name it.
 */
#include "ui/clinic/locations/LocationsScreensTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "scene/InjectableKinds.h"
#include "ui/clinic/locations/LocationCard.h"
#include "ui/clinic/locations/LocationParamUI.h"
#include "ui/clinic/locations/LocationsModal.h"
#include "ui/clinic/locations/OfferScreenAnalytics.h"
#include "ui/clinic/locations/OpenNewLocationModal.h"
#include "ui/clinic/locations/OpenNewLocationUI.h"
#include "ui/clinic/locations/ReformedAllLocationsModal.h"
#include "ui/clinic/locations/ReformedCard.h"
#include "ui/clinic/locations/ReformedLocationModal.h"
#include "ui/clinic/locations/StatisticsModal.h"
#include "ui/clinic/locations/VacantLocationBadge.h"
#include "ui/clinic/locations/WelcomeLocationModal.h"
#include "ui/clinic/locations/WelcomeLocationUI.h"

namespace bw::LocationsScreensTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<LocationsModal>("Game.UI.Clinic.LocationsModal").Base<engine::Component>();
    registry.Register<LocationCard>("Game.UI.Clinic.LocationCard").Base<engine::Component>();
    registry.Register<VacantLocationBadge>("Game.UI.Clinic.VacantLocationBadge").Base<Badge>();
    registry.Register<LocationParamUI>("Game.UI.Clinic.LocationParamUI").Base<engine::Component>();
    // The base is given as LocationParamUI rather than Component, matching the C++ inheritance:
    // this type reuses that class's start-up, listeners and fields and replaces the capacity text.
    registry.Register<LocationResourceParamUI>("Game.UI.Clinic.LocationResourceParamUI")
        .Base<LocationParamUI>();
    registry.Register<StatisticsModal>("Game.UI.Clinic.StatisticsModal").Base<engine::Component>();
    registry.Register<ReformedAllLocationsModal>("Game.UI.Clinic.ReformedAllLocationsModal")
        .Base<engine::Component>();
    registry.Register<ReformedLocationModal>("Game.UI.Clinic.ReformedLocationModal")
        .Base<engine::Component>();
    registry.Register<ReformedCard>("Game.UI.Clinic.ReformedCard").Base<engine::Component>();
    registry.Register<OpenNewLocationModal>("Game.UI.Clinic.OpenNewLocationModal").Base<engine::Component>();
    registry.Register<WelcomeLocationModal>("Game.UI.Clinic.WelcomeLocationModal").Base<engine::Component>();
    // This type and the two analytics types below reach Component through OfferScreenAnalytics,
    // which is abstract and has no entry here. Its fields are still visited:
    // SimpleOfferAnalytics::Fields calls the base version, and the other two inherit it.
    registry.Register<SimpleOfferAnalytics>("Game.UI.Clinic.SimpleOfferAnalytics").Base<engine::Component>();
    registry.Register<OpenNewLocationModalAnalytics>("Game.UI.Clinic.OpenNewLocationModalAnalytics")
        .Base<engine::Component>();
    registry.Register<WelcomeLocationModalAnalytics>("Game.UI.Clinic.WelcomeLocationModalAnalytics")
        .Base<engine::Component>();
    // The two offers are validators of the UI scope, which the offer pipeline finds among its injectables.
    registry.Register<OpenNewLocationUI>("Game.UI.Clinic.OpenNewLocationUI").Base<engine::Component>();
    // The entry above states only Component as the base, which says nothing of IOfferValidator or
    // OfferModal, so those two are listed separately here.
    InjectableKinds::Add<OpenNewLocationUI, IOfferValidator, OfferModal>();
    registry.Register<WelcomeLocationUI>("Game.UI.Clinic.WelcomeLocationUI").Base<engine::Component>();
    InjectableKinds::Add<WelcomeLocationUI, IOfferValidator, OfferModal>();
}

}  // namespace bw::LocationsScreensTypes
